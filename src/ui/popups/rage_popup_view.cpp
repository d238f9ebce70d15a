/*
 * Shows the rage offer in stages and passes its button clicks on as signals. Show resets the popup
 * to transparent and unresponsive, then hands two independent delays to the game manager: one
 * brings the close button, the other the fade and, after it, the input.
 */
#include "ui/popups/rage_popup_view.h"

#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "sdk/game_manager.h"

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

void RagePopupView::Created()
{
    _rageButton.Clicked.AddListener(this, [this] { RagePressed.Invoke(); });
    _byteCloseButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool RagePopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void RagePopupView::Show()
{
    GetEntity().SetActive(true);
    _byteCloseButton.GetEntity().SetActive(false);
    _closeButton.GetEntity().SetActive(false);
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
    GameManager* manager = GameManager::Instance();
    // With no manager there is nothing to run the delays, so the popup takes its final state at
    // once, close button included.
    if (!manager) {
        _canvasGroup.alpha = 1;
        _canvasGroup.interactable = true;
        _closeButton.GetEntity().SetActive(true);
        return;
    }
    // Both delays count from Show: with a `_showTime` of 0.25 the rage button answers after 0.25
    // s, the close button appears at 3 s.
    manager->DelayFunc(CloseButtonDelay, Engine::Guarded(&_closeButton.GetEntity(), [this] {
                           _closeButton.GetEntity().SetActive(true);
                       }));
    manager->DelayFunc(Tweener::TweenAlphaToOne(_canvasGroup, _showTime),
                       Engine::Guarded(this, [this] { _canvasGroup.interactable = true; }));
}

void RagePopupView::Hide()
{
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas

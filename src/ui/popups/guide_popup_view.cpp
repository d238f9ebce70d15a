/*
 * Fills in the picture and text for a guide's index, then fades the popup in. The canvas group
 * takes no input until the fade is over.
 */
#include "ui/popups/guide_popup_view.h"

#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "sdk/game_manager.h"

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

void GuidePopupView::Created()
{
    _continueButton.Clicked.AddListener(this, [this] { ContinuePressed.Invoke(); });
}

bool GuidePopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void GuidePopupView::Show(int index)
{
    const auto i = static_cast<size_t>(index);
    // Picture and text are each checked against their own list, so an index past the end of one
    // can still update the other. An id without a translation is shown as it stands.
    if (index >= 0 && i < _spGuide.size())
        _imgGuide.SetSprite(_spGuide[i]);
    if (index >= 0 && i < _guideTextIds.size() && _texts)
        _txtGuide.SetText(_texts->GetLocalizedText(_guideTextIds[i]).value_or(_guideTextIds[i]));
    GetEntity().SetActive(true);
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
    GameManager* manager = GameManager::Instance();
    // Without the manager nothing would run the fade, and the popup would stay invisible with a
    // dead button, so it opens complete.
    if (!manager) {
        _canvasGroup.alpha = 1;
        _canvasGroup.interactable = true;
        return;
    }
    manager->DelayFunc(Tweener::TweenAlphaToOneUnscaled(_canvasGroup, _showTime),
                       Engine::Guarded(this, [this] { _canvasGroup.interactable = true; }));
}

void GuidePopupView::Hide()
{
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas

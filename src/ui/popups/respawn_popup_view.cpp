/*
 * Switches the respawn offer on and off in one step, without a fade, and passes its two button
 * clicks on as signals.
 */
#include "ui/popups/respawn_popup_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void RespawnPopupView::Created()
{
    _respawnButton.Clicked.AddListener(this, [this] { RespawnPressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool RespawnPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void RespawnPopupView::Show()
{
    GetEntity().SetActive(true);
    _canvasGroup.alpha = 1;
    // Hide switches input off, so each Show has to switch it on again.
    _canvasGroup.interactable = true;
}

void RespawnPopupView::Hide()
{
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas

/*
 * Connects the share offer to the host and ends it through Close, whether the player declines or
 * the host answers.
 */
#include "ui/popups/share_popup_controller.h"

#include "game/data/events.h"
#include "sdk/douyin_manager.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

SharePopupController::SharePopupController(Views::Canvas::SharePopupView& view) : _view(view)
{
    AddListener(Events::ShareVideo, [this] { _view.Show(); });
    _view.SharePressed.AddListener(this, &SharePopupController::OnSharePressed);
    _view.ClosePressed.AddListener(this, &SharePopupController::Close);
}

void SharePopupController::OnSharePressed()
{
    DouyinManager* host = DouyinManager::Instance();
    // With no host the popup stays open, and its close button remains the way out.
    if (!host)
        return;
    // The host may answer after this controller is gone.
    host->ShareVideo(Engine::Guarded(this, [this](bool) {
        // The reward event goes out before Close, so its listeners are told before those of
        // AfterShare.
        DispatchEvent(Events::SuccShare);
        Close();
    }));
}

void SharePopupController::Close()
{
    _view.Hide();
    DispatchEvent(Events::AfterShare);
}

} // namespace Game::Controllers::Canvas

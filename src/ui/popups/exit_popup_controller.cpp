/*
 * Opens the exit question on the back key's event and freezes the game until the player cancels.
 * _isVisible is set on opening and cleared on cancelling, so further key presses in between do not
 * show the popup again. The cancel and close buttons share one handler.
 */
#include "ui/popups/exit_popup_controller.h"

#include "engine/core/time.h"
#include "game/data/events.h"
#include "sdk/ad_manager.h"
#include "sdk/pay_manager.h"
#include "sdk/tool_manager.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

ExitPopupController::ExitPopupController(Views::Canvas::ExitPopupView& view, Models::GameModel& model)
    : _view(view), _model(model)
{
    _view.SurePressed.AddListener(this, &ExitPopupController::OnSurePressed);
    _view.CancelPressed.AddListener(this, &ExitPopupController::OnCancelPressed);
    _view.ClosePressed.AddListener(this, &ExitPopupController::OnCancelPressed);
    AddListener(Events::ExitInputDown, [this](Engine::Key) { Open(); });
}

void ExitPopupController::Open()
{
    // Returns before _isVisible and the time scale are touched, so the channel's own dialog leaves
    // this controller's state as it was.
    if (Mivo::PayManager* pay = Mivo::PayManager::Instance(); pay && pay->IsSupportExit()) {
        pay->OpenExitGame();
        return;
    }
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance()) {
        ads->CloseAd("load_msg");
        ads->OpenAd("exit_game");
    }
    if (_isVisible)
        return;
    _isVisible = true;
    Engine::Time::SetScale(0);
    _view.Show();
    DispatchEvent(Events::HideMiniVideo);
}

void ExitPopupController::OnSurePressed()
{
    DispatchEvent(Events::ButtonClicked);
    // The popup stays open and the time scale stays at 0; leaving is up to the tool manager.
    if (Mivo::ToolManager* tools = Mivo::ToolManager::Instance())
        tools->ApplicationExit();
}

void ExitPopupController::OnCancelPressed()
{
    DispatchEvent(Events::ButtonClicked);
    _isVisible = false;
    _view.Hide();
    DispatchEvent(Events::ShowMiniVideo);
    // Set before ExitClose is raised, so listeners to that event already find the time scale at 1.
    Engine::Time::SetScale(1);
    DispatchEvent(Events::ExitClose);
}

} // namespace Game::Controllers::Canvas

/*
 * Opens the guide whose index comes with PopupGuide and closes it on Continue or ExitClose,
 * stopping and restarting the game's time along with it.
 */
#include "ui/popups/guide_popup_controller.h"

#include "engine/core/time.h"
#include "game/data/events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

GuidePopupController::GuidePopupController(Views::Canvas::GuidePopupView& view, Models::GameModel& model)
    : _view(view), _model(model)
{
    _view.ContinuePressed.AddListener(this, &GuidePopupController::Close);
    AddListener(Events::PopupGuide, &GuidePopupController::Open);
    // ExitClose can also come with no guide open; Close then hides a hidden view and sets the time
    // scale to 1 again.
    AddListener(Events::ExitClose, &GuidePopupController::Close);
}

void GuidePopupController::Open(int index)
{
    _view.Show(index);
    Engine::Time::SetScale(0);
}

void GuidePopupController::Close()
{
    _view.Hide();
    Engine::Time::SetScale(1);
}

} // namespace Game::Controllers::Canvas

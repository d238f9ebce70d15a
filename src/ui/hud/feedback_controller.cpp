/*
 * Turns the two scale events into calls on the view, growth as true and shrink as false, and keeps
 * no state of its own.
 */
#include "ui/hud/feedback_controller.h"

#include "game/data/events.h"

namespace Game::Controllers::Canvas {

FeedbackController::FeedbackController(Views::Canvas::FeedbackView& view) : _view(view)
{
    AddListener(Constants::Events::ScaleIncreased, [this] { _view.Show(true); });
    AddListener(Constants::Events::ScaleDecreased, [this] { _view.Show(false); });
}

} // namespace Game::Controllers::Canvas

#pragma once

#include "framework/essence/controller.h"
#include "ui/hud/feedback_view.h"

namespace Game::Controllers::Canvas {

/// Shows the feedback over the hero on each growth and shrink. The gameplay context does not bind it.
class FeedbackController : public Corvix::Essence::Controller {
public:
    explicit FeedbackController(Views::Canvas::FeedbackView& view);

private:
    Views::Canvas::FeedbackView& _view;
};

} // namespace Game::Controllers::Canvas

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/popups/guide_popup_view.h"

namespace Game::Controllers::Canvas {

/// Shows the guide that the hero asks for on passing a guide point, and stops the game's time while
/// it is open. Continue, or cancelling the exit question over it, closes it and sets the time scale
/// back to 1.
class GuidePopupController : public Corvix::Essence::Controller {
public:
    GuidePopupController(Views::Canvas::GuidePopupView& view, Models::GameModel& model);

private:
    void Open(int index);
    void Close();

    Views::Canvas::GuidePopupView& _view;
    /// Not read.
    [[maybe_unused]] Models::GameModel& _model;
};

} // namespace Game::Controllers::Canvas

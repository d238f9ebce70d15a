#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/popups/exit_popup_view.h"

namespace Game::Controllers::Canvas {

/// Answers the back key. A channel with its own exit dialog gets the key; otherwise every back key
/// swaps the native advert "load_msg" for the interstitial "exit_game", and the first one opens the
/// question and stops the game's time. Confirming ends the application; cancelling sets the time scale
/// to 1, whatever it was before, and raises ExitClose, which also closes an open guide.
class ExitPopupController : public Corvix::Essence::Controller {
public:
    ExitPopupController(Views::Canvas::ExitPopupView& view, Models::GameModel& model);

private:
    void Open();
    void OnSurePressed();
    void OnCancelPressed();

    Views::Canvas::ExitPopupView& _view;
    /// Not read.
    [[maybe_unused]] Models::GameModel& _model;
    bool _isVisible = false;
};

} // namespace Game::Controllers::Canvas

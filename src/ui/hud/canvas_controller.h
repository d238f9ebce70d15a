#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/hud/canvas_view.h"

namespace Game::Controllers::Canvas {

/// Tap to start. A tap raises BeforeStarted when the rage offer's video is ready, so that the offer may
/// come first, and ScreenClicked otherwise; every tap raises one of the two, and the tap area goes only
/// when the run has started. The tap area is up from a level's load until its run starts, and again
/// after a restart, which also asks for the mini-video item. The short-video host's shortcut panel asks
/// the host for a desktop shortcut; nothing opens it in this edition, nor the follow panel.
class CanvasController : public Corvix::Essence::Controller {
public:
    CanvasController(Views::Canvas::CanvasView& view, Models::GameModel& gameModel);

private:
    void OnScreenPressed();
    void OnShortcutPressed();

    Views::Canvas::CanvasView& _view;
    [[maybe_unused]] Models::GameModel& _gameModel;
};

} // namespace Game::Controllers::Canvas

#pragma once

#include "framework/essence/controller.h"
#include "ui/hud/restart_button_view.h"

namespace Game::Controllers::Canvas {

/// The developer's restart button: shown at the run's start in a developer build outside creative
/// mode, hidden when the run reaches a fight, fails, smashes into a wall or restarts. A player's build
/// never shows it.
class RestartButtonController : public Corvix::Essence::Controller {
public:
    explicit RestartButtonController(Views::Canvas::RestartButtonView& view);

private:
    Views::Canvas::RestartButtonView& _view;
};

} // namespace Game::Controllers::Canvas

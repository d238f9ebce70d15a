#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "ui/hud/flash_view.h"

namespace Game::Controllers::Canvas {

/// The screen flash. A level load covers the screen in FlashColor (not in creative mode), and it stays
/// until the next flash or restart, which fades it out over FlashTime of unscaled time. The level loop
/// flashes after every load but the first of the scene.
class FlashController : public Corvix::Essence::Controller {
public:
    FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings);

private:
    void Flash();
    Engine::Routine FlashRoutine();

    Views::Canvas::FlashView& _view;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Canvas

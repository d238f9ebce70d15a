/*
 * Drives one full-screen image from level events. A load only raises the cover, while a restart or
 * a flash event runs the fade, which ends by switching the view off.
 */
#include "ui/hud/flash_controller.h"

#include "engine/scene/entity.h"
#include "framework/extensions/alpha_extensions.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

FlashController::FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings)
    : _view(view), _settings(settings)
{
    AddListener(LevelEvents::Restart, &FlashController::Flash);
    AddListener(LevelEvents::Load, [this] {
        if (DataTypes::GameFlags::IsCreativeMode())
            return;
        _view.GetEntity().SetActive(true);
        _view.Image().SetColor(_settings.FlashColor);
    });
    AddListener(Events::Flash, &FlashController::Flash);
}

void FlashController::Flash()
{
    // A fade still running would switch the view off in the middle of the new one, so it is
    // stopped first.
    StopAllRoutines();
    StartRoutine(FlashRoutine());
}

Engine::Routine FlashController::FlashRoutine()
{
    Engine::Ui::Image& image = _view.Image();
    _view.GetEntity().SetActive(true);
    // Sets the hue again before each fade, since the tween is given only alpha, from 1 to 0.
    image.SetColor(_settings.FlashColor);
    co_await Corvix::Extensions::AlphaExtensions::TweenAlpha(image, 1, 0, _settings.FlashTime);
    _view.GetEntity().SetActive(false);
}

} // namespace Game::Controllers::Canvas

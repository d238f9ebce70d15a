/*
 * Ties the developer's restart button to the run. A click announces itself and then asks for a
 * restart, and that same Restart event comes back to the listener below, which hides the button.
 * The other events only show or hide it.
 */
#include "ui/hud/restart_button_controller.h"

#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;
using DataTypes::GameFlags;

RestartButtonController::RestartButtonController(Views::Canvas::RestartButtonView& view) : _view(view)
{
    _view.Clicked.AddListener(this, [this] {
        DispatchEvent(Events::ButtonClicked);
        DispatchEvent(LevelEvents::Restart);
    });
    AddListener(LevelEvents::Started, [this] {
        if (GameFlags::IsDevVersion && !GameFlags::IsCreativeMode())
            _view.Show(false);
    });
    for (const auto* key : {&Events::BossReached, &BigBossEvents::Reached, &LevelEvents::Restart})
        AddListener(*key, [this] { _view.Hide(false); });
    // These two events carry an argument, so their listeners take one and stay out of the loop
    // above.
    AddListener(Events::LevelFailed, [this](FailType) { _view.Hide(false); });
    AddListener(Events::WallSmash, [this](float) { _view.Hide(false); });
}

} // namespace Game::Controllers::Canvas

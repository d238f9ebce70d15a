#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/world/hero/hero_view.h"

/// The hero at the gem-rush chest. Once the hero stands ready at the chest, a tap punches it, left and
/// right in turn; the first tap after the level's time is up is the kick that opens it. The hero then
/// cheers, turns to face the camera, and the level is completed. The punch count goes on from level to
/// level. The hero's view is shared with the fights, so its signals are heard only while this
/// controller is switched on.
namespace Game::Controllers::Gameplay {

class HeroGemRushController : public Corvix::Essence::Controller {
public:
    HeroGemRushController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                          Configs::GemRushSettings& settings);

    void Punch();
    /// Starts the kick and what follows it.
    void Kick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnTouchBegan();
    void OnPunchCompleted();
    void OnPunchDamage();
    void OnFatalityDamage();
    Engine::Routine KickRoutine();

    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    Configs::GemRushSettings& _settings;
    int _punchCounter = 0;
};

} // namespace Game::Controllers::Gameplay

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/hero_settings.h"
#include "game/world/hero/hero_view.h"

/// The hero's side of the regular boss fight. A tap while the hero stands ready punches, left and right
/// in turn; the tap after the one that left the boss beaten is the finishing blow, which kicks the boss
/// away and brings the camera to it. The hero takes the boss's punches, and falls to its finishing
/// blow. The hero's view is shared with the other fights, so its signals are heard only while this
/// controller is switched on.
namespace Game::Controllers::Gameplay {

class HeroFightingController : public Corvix::Essence::Controller {
public:
    HeroFightingController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                           Configs::HeroSettings& settings);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Clear();
    void OnTouchBegan();
    void Punch();
    void Fatality();
    void OnBossPunch();
    void OnBossCounterAttack();
    void OnBossFatality();
    void OnBossFatalityCompleted();

    void OnPunchCompleted();
    void OnPunchDamage();
    void OnHurtCompleted();
    void OnFatalityDamage();
    void OnFalling();

    Engine::Routine MoveCameraPointer();
    Engine::Routine FatalityRoutine();

    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    Configs::HeroSettings& _settings;
    int _punchCounter = 0;
};

} // namespace Game::Controllers::Gameplay

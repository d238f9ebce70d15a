#pragma once

#include "framework/essence/controller.h"
#include "game/data/animation_settings.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/game_model.h"
#include "game/world/big_boss/big_boss_target_view.h"
#include "game/world/big_boss/big_boss_view.h"

/// The big boss's side of the arena fight. It punches at the hero's side, marked by the target ring; a
/// punch that finds the hero outside DamageAngleDelta degrees misses, and after BossMaxPunches misses
/// (Min, then Max, then Min, ...; always Min in the tutorial) it tires and can be hit. Left tired for
/// BossTiredDuration it rages and punches again. Without health it is beaten; the hero's finishing blow
/// makes it fall. Yaws are degrees about y; the boss faces the hero when its yaw is the hero's angle.
namespace Game::Controllers::Gameplay {

class BigBossController : public Corvix::Essence::Controller {
public:
    static constexpr float ZeroAngle = 180;

    BigBossController(Views::Gameplay::BigBossView& view, Views::Gameplay::BigBossTargetView& targetView,
                      Models::GameModel& model, Configs::BigBossFightingSettings& settings,
                      Configs::AnimationSettings& animationSettings);

    /// Misses needed for the next tiring.
    int MaxPunches() const { return _maxPunches; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLevelLoaded();
    void ResetState();
    void LoadHat();
    void UpdateMaxPunches();

    void OnTriggerEnter();
    void StartPunch();
    void OnPunchDamage();
    void OnPunchRelease();
    void OnPunchCompleted();
    void StartTired();
    void StartRage();
    void OnRageCompleted();
    void OnHeroPunch();
    void StartBeaten();
    void OnHeroBigFatality();
    void OnHeroFatalityCompleted();
    void OnFalling();
    void OnRevive();

    /// The yaw of the hero's side as seen from the boss.
    float TargetAngle() const;
    bool CanDamageHero() const;
    void Turn(bool isFast);
    Engine::Routine TurnRoutine(float duration, bool isFast);

    Views::Gameplay::BigBossView& _view;
    Views::Gameplay::BigBossTargetView& _targetView;
    Models::GameModel& _model;
    Configs::BigBossFightingSettings& _settings;
    Corvix::Essence::CorvixRoutine _turn;
    int _bossPunchCounter = 0;
    int _tirednessCounter = 0;
    int _maxPunches = 0;
};

} // namespace Game::Controllers::Gameplay

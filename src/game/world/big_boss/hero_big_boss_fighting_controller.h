#pragma once

#include "framework/essence/controller.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/services/upgrade_util.h"
#include "game/world/hero/hero_view.h"

/// The hero's side of the big-boss fight. A swipe while the boss winds up a punch dodges the hero
/// around it by DodgeDistance degrees (left and right as the player sees them; in the tutorial only the
/// side it asks for). A tap while the boss is tired or beaten punches; a tap made a little early counts
/// once the boss tires, if it is at most HeroMaxAttackDelay seconds of real time old. Each punch on the
/// beaten boss adds a multiplier step; once the finish-him bar has run out the next tap is the
/// finishing blow. The hero's angle around the boss is 180 at the start, where it faces +z.
namespace Game::Controllers::Gameplay {

class HeroBigBossFightingController : public Corvix::Essence::Controller {
public:
    static constexpr float ZeroAngle = 180;

    HeroBigBossFightingController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                                  Configs::BigBossFightingSettings& settings,
                                  Services::UpgradeUtil& upgradeUtil);

    float CurrentAngle() const { return _currentAngle; }
    /// What one punch on the beaten boss adds to the multiplier.
    float MultiplierIncrementStep() const { return _multiplierIncrementStep; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

private:
    void ResetState();
    bool IsDodgeAllowed(Constants::Direction direction) const;
    void OnSwipe(Constants::Direction direction);
    void OnBossPunch();
    void StopDodge();
    void OnBossRage();
    void OnRetreatCompleted();
    void OnTouchBegan();
    bool IsAttackAvailable() const;
    void Attack();
    void Punch();
    void OnPunchDamage();
    void OnPunchCompleted();
    void OnBossBeaten();
    void OnFatalityDamage();
    void OnInstantKill();
    void OnFalling();
    void IncreaseMultiplier();

    Engine::Routine Dodge(float move);
    Engine::Routine TurnToBoss();
    Engine::Routine Fatality();

    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    Configs::BigBossFightingSettings& _settings;
    Services::UpgradeUtil& _upgradeUtil;
    std::optional<Corvix::Essence::CorvixRoutine> _dodgeRoutine;
    float _currentAngle = ZeroAngle;
    float _multiplierIncrementStep = 0;
    int _heroPunchCounter = 0;
    float _attackRequestTimeStamp = 0;
};

} // namespace Game::Controllers::Gameplay

#pragma once

#include "framework/essence/controller.h"
#include "game/data/animation_settings.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "game/services/character_scale_util.h"
#include "game/world/boss/boss_view.h"

/// The boss's side of the punching duel that ends a regular level. Once the hero has reached it and the
/// fight has begun, the boss punches whenever its attack clock runs past the delay of the fighting
/// mode, and answers the hero's punches after every few of them (2 or 3, 1 or 2, or 1, by the mode,
/// alternating from one fight to the next). When its blow meets a beaten hero it plays its finishing
/// blow and the level is lost after LevelFailedDelay seconds of scaled time. The hero's finishing blow
/// hands it to the finish track, which flies it; meanwhile its place goes into the model each frame.
namespace Game::Controllers::Gameplay {

class BossController : public Corvix::Essence::Controller {
public:
    enum class State { Idle, Fighting, Flying };

    BossController(Views::Gameplay::BossView& view, Models::GameModel& model,
                   Configs::CommonSettings& settings, Configs::AnimationSettings& animationSettings,
                   Services::CharacterScaleUtil& scaleUtil);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void Clear();
    void UpdateBossLevel();
    void OnTriggerEnter();
    void OnFastCompleteLevel();
    void OnStartFighting();
    void OnHeroPunch();
    void OnHeroFatality();
    void OnPunchDamage();
    void OnHurtCompleted();
    void OnFatalityDamage();
    void OnFalling();

    float AttackDelay() const;
    void CalculatePunchesForCounterAttack();
    void Attack();

    Engine::Routine Punch();
    Engine::Routine Hurt();
    Engine::Routine Fatality();

    Views::Gameplay::BossView& _view;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
    Services::CharacterScaleUtil& _scaleUtil;
    State _state = State::Idle;
    bool _isCounterAttack = false;
    /// Flipped by every count of the punches before a counter-attack, for the rest of the run.
    bool _randomFlag = false;
    int _initialLevel = 0;
    int _receivedPunches = 0;
    int _punchCounter = 0;
    int _punchesForCounterAttack = 0;
    float _attackTimer = 0;
    Engine::Vec3 _initialPosition{};
};

} // namespace Game::Controllers::Gameplay

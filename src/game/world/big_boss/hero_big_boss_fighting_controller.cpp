/*
 * Turns swipes and taps into the hero's dodges, punches and finishing blow, according to the
 * boss's and the hero's states in the model. HeroState works as the lock: an action starts from
 * Attack, moves to its own state, and a routine or a view signal returns it to Attack. Dodges move
 * the hero around the boss by changing _currentAngle, from which position, yaw and camera
 * direction are derived. Blows take effect when the view reports damage, not when the tap arrives.
 */
#include "game/world/big_boss/hero_big_boss_fighting_controller.h"

#include "engine/animation/animation_player.h"
#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::BigBossEvents;
using Constants::BigBossState;
using Constants::BigBossTutorialStep;
using Constants::Direction;
using Constants::Events;
using Constants::HeroState;
using Constants::LevelEvents;
using DataTypes::Trigger;

HeroBigBossFightingController::HeroBigBossFightingController(Views::Gameplay::HeroView& view,
                                                             Models::GameModel& model,
                                                             Configs::BigBossFightingSettings& settings,
                                                             Services::UpgradeUtil& upgradeUtil)
    : _view(view), _model(model), _settings(settings), _upgradeUtil(upgradeUtil)
{
    AddListener(LevelEvents::Loaded, &HeroBigBossFightingController::ResetState);
    AddListener(LevelEvents::Restart, &HeroBigBossFightingController::ResetState);
    AddListener(Events::Swipe, &HeroBigBossFightingController::OnSwipe);
    AddListener(Events::TouchBegan, [this](Engine::Vec3) { OnTouchBegan(); });
    AddListener(Events::InstantKill, &HeroBigBossFightingController::OnInstantKill);
    AddListener(BigBossEvents::Beaten, &HeroBigBossFightingController::OnBossBeaten);
    AddListener(BigBossEvents::Rage, &HeroBigBossFightingController::OnBossRage);
    AddListener(BigBossEvents::Punch, &HeroBigBossFightingController::OnBossPunch);
}

// Each listener added here is removed in OnDisabled; keep the two lists matched, or enabling again
// would add a listener that is still there.
void HeroBigBossFightingController::OnEnabled()
{
    _view.PunchDamage.AddListener(this, &HeroBigBossFightingController::OnPunchDamage);
    _view.PunchCompleted.AddListener(this, &HeroBigBossFightingController::OnPunchCompleted);
    _view.RetreatCompleted.AddListener(this, &HeroBigBossFightingController::OnRetreatCompleted);
    _view.FatalityDamage.AddListener(this, &HeroBigBossFightingController::OnFatalityDamage);
    _view.Falling.AddListener(this, &HeroBigBossFightingController::OnFalling);
}

void HeroBigBossFightingController::OnDisabled()
{
    _view.PunchDamage.RemoveListener(this, &HeroBigBossFightingController::OnPunchDamage);
    _view.PunchCompleted.RemoveListener(this, &HeroBigBossFightingController::OnPunchCompleted);
    _view.RetreatCompleted.RemoveListener(this, &HeroBigBossFightingController::OnRetreatCompleted);
    _view.FatalityDamage.RemoveListener(this, &HeroBigBossFightingController::OnFatalityDamage);
    _view.Falling.RemoveListener(this, &HeroBigBossFightingController::OnFalling);
}

void HeroBigBossFightingController::ResetState()
{
    _currentAngle = ZeroAngle;
    _heroPunchCounter = 0;
    _attackRequestTimeStamp = 0;
    // The handle is dropped without StopDodge, so a reset sends no DodgeCompleted; StopAllRoutines
    // ends the routine itself.
    _dodgeRoutine.reset();
    StopAllRoutines();
    _model.ActiveMultiplier = _settings.StartMultiplier;
    const float increment = _upgradeUtil.MultiplierIncrementValue();
    // Shares the upgraded maximum among the punches, rounded to whole increments. With a
    // multiplier of 2, a MaxMultiplier of 5, 30 punches and an increment of 0.1, the share is
    // 0.333, or 3.33 increments, which rounds to 3 and gives a step of 0.3.
    const float multiplier = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    // No increment or no punches to share it: the beaten boss's punches add nothing.
    const float steps = Engine::DivideOr(Engine::DivideOr(multiplier * _settings.MaxMultiplier,
                                                          static_cast<float>(_settings.HeroMaxPunches), 0),
                                         increment, 0);
    _multiplierIncrementStep = increment * Engine::Round(steps);
}

bool HeroBigBossFightingController::IsDodgeAllowed(Direction direction) const
{
    switch (_model.BigBossTutorialStep) {
    case BigBossTutorialStep::FirstAttack: return direction == Direction::Right;
    case BigBossTutorialStep::SecondAttack: return direction == Direction::Left;
    // This step waits for a tap, so neither side may be dodged to.
    case BigBossTutorialStep::FirstTiring: return false;
    default: return true;
    }
}

void HeroBigBossFightingController::OnSwipe(Direction direction)
{
    // Requiring the Attack state keeps a second swipe from starting a dodge while one is running
    // or while the hero is hurt.
    if (_model.BigBossState != BigBossState::Punch || _model.HeroState != HeroState::Attack ||
        !IsDodgeAllowed(direction))
        return;
    if (direction == Direction::Left) {
        _view.PlayAnimation(Trigger::DodgeLeft);
        _dodgeRoutine = StartRoutine(Dodge(_settings.DodgeDistance));
    } else if (direction == Direction::Right) {
        _view.PlayAnimation(Trigger::DodgeRight);
        _dodgeRoutine = StartRoutine(Dodge(-_settings.DodgeDistance));
    }
}

// Sweeps the hero along a circle of radius BossOffsetZ around the boss. At angle 180 the offset is
// (0, 0, -BossOffsetZ) and the yaw is 180 + 180 = 360, the same as 0, plus HeroRotationOffsetY.
// The tween runs on unscaled time, so it moves at full speed even while the tutorial slows the
// game.
Engine::Routine HeroBigBossFightingController::Dodge(float move)
{
    _model.HeroState = HeroState::Dodge;
    DispatchEvent(Events::DodgeStart);
    const float start = _currentAngle;
    const float end = start + move;
    co_await Tweener::TweenUnscaled(_settings.DodgeDuration, Easing::SineInOut, [this, start, end](float p) {
        _currentAngle = Engine::LerpAngle(start, end, p);
        const Engine::Vec3 offset =
            Engine::AngleAxis(_currentAngle, {0, 1, 0}) * Engine::Vec3(0, 0, _settings.BossOffsetZ);
        const Engine::Vec3 position = _model.BossPosition + offset;
        _view.SetPosition(position);
        _view.SetRotationY(_currentAngle + ZeroAngle + _settings.HeroRotationOffsetY);
        _model.HeroPosition = position;
        _model.CameraPointerRotation = Engine::AngleAxis(_currentAngle + ZeroAngle, {0, 1, 0});
    });
    // A Hurt state set during the dodge must survive, because OnRetreatCompleted is what ends it.
    if (_model.HeroState != HeroState::Hurt)
        _model.HeroState = HeroState::Attack;
    // Emptied before the event goes out, so a StopDodge called in response finds no dodge and does
    // not report the end twice.
    _dodgeRoutine.reset();
    DispatchEvent(Events::DodgeCompleted);
}

// A dodge cut short still reports DodgeCompleted, so listeners that reacted to DodgeStart can
// finish. The angle keeps its last value, and the next dodge starts from there.
void HeroBigBossFightingController::StopDodge()
{
    if (!_dodgeRoutine)
        return;
    StopRoutine(*_dodgeRoutine);
    _dodgeRoutine.reset();
    DispatchEvent(Events::DodgeCompleted);
}

void HeroBigBossFightingController::OnBossPunch()
{
    // Nothing here takes health away; the choice between falling and retreating rests on the model
    // as it stands when the event arrives.
    if (_model.IsHeroDead()) {
        _model.HeroState = HeroState::Fall;
        _view.PlayAnimation(Trigger::Fall);
        DelayedCallUnscaled(_settings.LevelFailedDelay,
                            [this] { DispatchEvent(Events::LevelFailed, Constants::FailType::BigBoss); });
    } else {
        _model.HeroState = HeroState::Hurt;
        _view.PlayAnimation(Trigger::Retreat);
    }
    _view.PlayDamageFX();
    // Comes after the state change, so listeners to DodgeCompleted find Hurt or Fall in the model.
    StopDodge();
}

void HeroBigBossFightingController::OnBossRage()
{
    // The hero is pushed back without being hurt: the state is left alone, and no damage effect is
    // played.
    _view.PlayAnimation(Trigger::Retreat);
}

void HeroBigBossFightingController::OnRetreatCompleted()
{
    _model.HeroState = HeroState::Attack;
}

bool HeroBigBossFightingController::IsAttackAvailable() const
{
    const BigBossState boss = _model.BigBossState;
    return (boss == BigBossState::Tired || boss == BigBossState::Beaten) &&
           _model.HeroState == HeroState::Attack;
}

void HeroBigBossFightingController::OnTouchBegan()
{
    if (IsAttackAvailable())
        Attack();
    else
        _attackRequestTimeStamp = static_cast<float>(Engine::Time::UnscaledNow());
}

void HeroBigBossFightingController::OnUpdate(float /*deltaTime*/)
{
    if (_attackRequestTimeStamp <= 0 || !IsAttackAvailable())
        return;
    // With a limit of 0.3, a tap at 10.0 still punches if the attack becomes available at 10.2,
    // but is dropped at 10.5. The request is cleared either way, so one tap yields at most one
    // blow.
    const float age = static_cast<float>(Engine::Time::UnscaledNow()) - _attackRequestTimeStamp;
    _attackRequestTimeStamp = 0;
    if (age <= _settings.HeroMaxAttackDelay)
        Attack();
}

void HeroBigBossFightingController::Attack()
{
    // Both conditions are needed: until the time has run out, taps on a dead boss remain ordinary
    // punches.
    if (_model.IsBossDead() && _model.IsTimeout)
        StartRoutine(Fatality());
    else
        Punch();
}

void HeroBigBossFightingController::Punch()
{
    _model.HeroState = HeroState::Punch;
    // Even counts punch left and odd ones right, starting with the left. The count runs on between
    // the boss's tired spells and returns to 0 in ResetState.
    _view.PlayAnimation(_heroPunchCounter % 2 == 0 ? Trigger::PunchLeft : Trigger::PunchRight);
    _heroPunchCounter += 1;
}

void HeroBigBossFightingController::OnPunchDamage()
{
    DispatchEvent(Events::HeroPunch);
    DispatchEvent(Events::CameraShake, _settings.HeroPunchShake);
    _view.PlayPunchFX();
    // Punches on a tired boss send the events above but leave the multiplier unchanged.
    if (_model.BigBossState == BigBossState::Beaten)
        IncreaseMultiplier();
}

void HeroBigBossFightingController::OnPunchCompleted()
{
    // If the state changed while the punch clip was playing, for example to Hurt, the late signal
    // must not overwrite it.
    if (_model.HeroState == HeroState::Punch)
        _model.HeroState = HeroState::Attack;
}

void HeroBigBossFightingController::IncreaseMultiplier()
{
    _model.ActiveMultiplier += _multiplierIncrementStep;
    DispatchEvent(Events::IncreaseMultiplierBonus);
}

void HeroBigBossFightingController::OnBossBeaten()
{
    StartRoutine(TurnToBoss());
}

Engine::Routine HeroBigBossFightingController::TurnToBoss()
{
    const float from = _view.GetRotationY();
    // Leaves out the HeroRotationOffsetY that Dodge adds, so the hero ends up facing the boss
    // squarely. At an angle of 200 the target is 380, the same as 20 degrees.
    const float to = _currentAngle + ZeroAngle;
    co_await Tweener::TweenUnscaled(_settings.HeroTurnDuration, [this, from, to](float p) {
        _view.SetRotationY(Engine::LerpAngle(from, to, p));
    });
}

Engine::Routine HeroBigBossFightingController::Fatality()
{
    DispatchEvent(Events::HeroBigFatality);
    // IsAttackAvailable is false in this state, so further taps cannot start a second finishing
    // blow while the clip plays.
    _model.HeroState = HeroState::Fatality;
    if (Engine::AnimationState* fatality = _view.PlayAnimation(Trigger::Fatality))
        co_await Engine::WaitForEnd(*fatality);
    _view.PlayAnimation(Trigger::Victory);
    co_await Engine::WaitRealSeconds(_settings.LevelCompletedDelay);
    DispatchEvent(LevelEvents::Completed);
}

void HeroBigBossFightingController::OnFatalityDamage()
{
    if (_model.BigBossState == BigBossState::Beaten) {
        _view.PlayFatalityFX();
        // The finishing blow earns one multiplier step, like a punch.
        IncreaseMultiplier();
    }
    DispatchEvent(Events::HeroFatalityCompleted);
}

void HeroBigBossFightingController::OnInstantKill()
{
    _model.BossHealth = 0;
    _model.HeroState = HeroState::Attack;
    // Plays the clip directly instead of running Fatality(), so this method sends neither
    // HeroBigFatality nor the level's completion.
    _view.PlayAnimation(Trigger::Fatality);
}

void HeroBigBossFightingController::OnFalling()
{
    DispatchEvent(Events::HeroFall);
    DispatchEvent(Events::CameraShake, _settings.FallingShakeForce);
}

} // namespace Game::Controllers::Gameplay

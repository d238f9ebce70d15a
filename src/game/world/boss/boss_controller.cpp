/*
 * Runs a boss who strikes on a timer and hits back after a number of received punches. The states
 * are Idle, Fighting and Flying: StartFighting starts the clock, the hero's fatality switches to
 * Flying, and Clear returns to Idle. Hero punches and the boss's own clips reset the shared attack
 * timer, while counterattacks wait for the hurt clip to finish. Loading records the starting level
 * and position, which each restart puts back.
 */
#include "game/world/boss/boss_controller.h"

#include "engine/animation/animation_player.h"
#include "engine/core/time.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::FightingMode;
using Constants::LevelEvents;
using DataTypes::GameFlags;
using DataTypes::Trigger;

namespace {

/// On a device always; in the authoring tool unless the developer settings turn them off.
bool AreAttacksEnabled()
{
    return !GameFlags::DisableBossAttack();
}

} // namespace

BossController::BossController(Views::Gameplay::BossView& view, Models::GameModel& model,
                               Configs::CommonSettings& settings,
                               Configs::AnimationSettings& animationSettings,
                               Services::CharacterScaleUtil& scaleUtil)
    : _view(view), _model(model), _settings(settings), _scaleUtil(scaleUtil)
{
    _view.InitAnimations(animationSettings.BossAnimationData());
    _view.AddAnimationTransition(Trigger::FlyingStart, Trigger::FlyingProgress);
    // These pairs lead from a blow or a flinch back to the Attack clip.
    _view.AddAnimationTransition(Trigger::PunchLeft, Trigger::Attack);
    _view.AddAnimationTransition(Trigger::PunchRight, Trigger::Attack);
    _view.AddAnimationTransition(Trigger::Fatality, Trigger::Attack);
    _view.AddAnimationTransition(Trigger::Hurt, Trigger::Attack);

    _view.TriggerEnter.AddListener(this, &BossController::OnTriggerEnter);
    _view.PunchDamage.AddListener(this, &BossController::OnPunchDamage);
    _view.HurtCompleted.AddListener(this, &BossController::OnHurtCompleted);
    _view.FatalityDamage.AddListener(this, &BossController::OnFatalityDamage);
    _view.Falling.AddListener(this, &BossController::OnFalling);

    AddListener(LevelEvents::Loaded, &BossController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &BossController::Clear);
    AddListener(Events::HeroPunch, &BossController::OnHeroPunch);
    AddListener(Events::HeroFatality, &BossController::OnHeroFatality);
    AddListener(Events::StartFighting, &BossController::OnStartFighting);
    AddListener(Events::FastCompleteLevel, &BossController::OnFastCompleteLevel);
    AddListener(Events::BossLevelChanged, &BossController::UpdateBossLevel);
}

void BossController::OnUpdate(float /*deltaTime*/)
{
    if (_state == State::Fighting) {
        // The engine's own frame time: a long frame is not cut short here.
        _attackTimer += Engine::Time::DeltaTime();
        // The delay is read anew each frame, so a change of fighting mode affects the wait already
        // in progress.
        if (AttackDelay() <= _attackTimer)
            Attack();
    } else if (_state == State::Flying) {
        // In flight the view's entity leads and the model follows, so readers of BossPosition see
        // the boss move.
        _model.BossPosition = _view.GetEntity().LocalPosition();
    }
}

void BossController::OnLevelLoaded()
{
    // Must be recorded before Clear, which writes both values back. A restart calls Clear alone
    // and so returns to the values taken at load.
    _initialLevel = _model.BossLevel;
    _initialPosition = _view.GetEntity().LocalPosition();
    Clear();
}

void BossController::Clear()
{
    _receivedPunches = 0;
    _punchCounter = 0;
    _attackTimer = 0;
    _state = State::Idle;
    _isCounterAttack = false;
    _model.IsHeroBeaten = false;
    _model.BossPosition = _initialPosition;
    _view.GetEntity().SetLocalPosition(_initialPosition);
    _view.ResetState();
    _view.PlayAnimation(Trigger::IdleBoss);
    // Ends punches, hurts and fatalities still waiting for a clip; left running, they would act on
    // the fresh attempt.
    StopAllRoutines();
    UpdateBossLevel();
}

void BossController::UpdateBossLevel()
{
    // Starts from the level recorded at load, not the model's current one, so turning the custom
    // level off brings the loaded level back.
    int level = _initialLevel;
    if (GameFlags::IsDevVersion && _settings.BossCustomLevel > 0)
        level = _settings.BossCustomLevel;
    _model.BossLevel = level;
    _view.SetScale(_scaleUtil.GetBossScale(level));
}

void BossController::OnTriggerEnter()
{
    // With the collider off, the hero cannot set off the trigger again and BossReached is not
    // repeated.
    _view.SetColliderEnabled(false);
    _view.PlayAnimation(Trigger::Attack);
    DispatchEvent(Events::BossReached);
}

// Puts the boss in the same pose as a normal arrival but does not send BossReached.
void BossController::OnFastCompleteLevel()
{
    _view.SetColliderEnabled(false);
    _view.PlayAnimation(Trigger::Attack);
}

void BossController::OnStartFighting()
{
    _state = State::Fighting;
    // The first attack waits this long on top of the mode's delay, unless punches reset the clock.
    _attackTimer = -_settings.BossHighAttackDelay;
    CalculatePunchesForCounterAttack();
}

float BossController::AttackDelay() const
{
    float delay = _settings.BossLowAttackDelay;
    if (_model.FightingMode == FightingMode::Winner)
        delay = _settings.BossHighAttackDelay;
    else if (_model.FightingMode == FightingMode::AlmostLoose)
        delay = _settings.BossMediumAttackDelay;
    // The custom delay counts only below 1; a setting of 1 or more leaves the mode's delay in
    // force.
    if (GameFlags::IsDevVersion && _settings.BossCustomAttackDelay < 1)
        delay = _settings.BossCustomAttackDelay;
    return delay;
}

// Sets how many punches the boss takes before hitting back: alternately 2 and 3 for Winner, 1 and
// 2 for AlmostLoose, and 1 in any other mode. The mode is read here only, so a later change waits
// for the next calculation. Clear does not touch the flag, so the alternation carries on across
// restarts.
void BossController::CalculatePunchesForCounterAttack()
{
    const int extra = _randomFlag ? 1 : 0;
    switch (_model.FightingMode) {
    case FightingMode::Winner: _punchesForCounterAttack = 2 + extra; break;
    case FightingMode::AlmostLoose: _punchesForCounterAttack = 1 + extra; break;
    default: _punchesForCounterAttack = 1; break;
    }
    _randomFlag = !_randomFlag;
}

void BossController::Attack()
{
    if (_model.IsHeroBeaten) {
        // Leaving Fighting stops the attack clock, so the fatality starts once. This branch does
        // not depend on whether attacks are enabled.
        _state = State::Idle;
        StartRoutine(Fatality());
    } else if (AreAttacksEnabled()) {
        StartRoutine(Punch());
    }
}

// Counts the punch and decides whether the boss will answer it; the answer itself starts in
// OnHurtCompleted. With a threshold of 2, the first punch only hurts and the second arms the
// counterattack and resets the count. Once the hero is beaten, each punch arms it.
void BossController::OnHeroPunch()
{
    _attackTimer = 0;
    _isCounterAttack = _model.IsHeroBeaten;
    _receivedPunches += 1;
    if (_receivedPunches >= _punchesForCounterAttack) {
        CalculatePunchesForCounterAttack();
        _isCounterAttack = true;
        _receivedPunches = 0;
        if (AreAttacksEnabled())
            DispatchEvent(Events::BossCounterAttack);
    } else if (_isCounterAttack && AreAttacksEnabled()) {
        DispatchEvent(Events::BossCounterAttack);
    }
    DispatchEvent(Events::CameraShake, 1.0f);
    StartRoutine(Hurt());
}

void BossController::OnHeroFatality()
{
    // Stops the attack clock and starts the copying of the position in OnUpdate.
    _state = State::Flying;
}

void BossController::OnPunchDamage()
{
    // A punch clip can reach its damage moment after the fight has ended; that blow must not
    // count.
    if (_state != State::Fighting)
        return;
    DispatchEvent(Events::BossPunch);
    _view.PlayPunchFX();
}

void BossController::OnHurtCompleted()
{
    // The state may have changed during the hurt clip, so an armed counterattack is dropped once
    // the fight is over.
    if (_isCounterAttack && _state == State::Fighting)
        Attack();
}

void BossController::OnFatalityDamage()
{
    _view.PlayFatalityFX();
    DispatchEvent(Events::BossFatalityCompleted);
}

void BossController::OnFalling()
{
    DispatchEvent(Events::BossFall);
    DispatchEvent(Events::CameraShake, _settings.BossFallingShakeForce);
}

Engine::Routine BossController::Punch()
{
    _attackTimer = 0;
    _punchCounter += 1;
    // The boss opens with a right.
    Engine::AnimationState* punch =
        _view.PlayAnimation(_punchCounter % 2 == 1 ? Trigger::PunchRight : Trigger::PunchLeft);
    if (punch)
        co_await Engine::WaitForEnd(*punch);
    // Reset again at the end, so the next delay is measured from the end of the swing and not from
    // its start.
    _attackTimer = 0;
}

Engine::Routine BossController::Hurt()
{
    if (Engine::AnimationState* hurt = _view.PlayAnimation(Trigger::Hurt))
        co_await Engine::WaitForEnd(*hurt);
    // Time spent flinching does not count towards the next attack.
    _attackTimer = 0;
}

Engine::Routine BossController::Fatality()
{
    DispatchEvent(Events::BossFatality);
    if (Engine::AnimationState* fatality = _view.PlayAnimation(Trigger::Fatality))
        co_await Engine::WaitForEnd(*fatality);
    DispatchEvent(Events::BossVictory, &_view.GetEntity());
    // Scheduled before the victory clip is awaited, so the delay runs alongside the clip instead
    // of after it.
    DispatchEventWithDelay(_settings.LevelFailedDelay, Events::LevelFailed, Constants::FailType::Boss);
    if (Engine::AnimationState* victory = _view.PlayAnimation(Trigger::Victory))
        co_await Engine::WaitForEnd(*victory);
}

} // namespace Game::Controllers::Gameplay

/*
 * Runs the boss as a state machine whose current state lives in the shared model. Game events
 * start and end the fight, while the view's animation events carry it from one punch to the next:
 * damage, release, completion. Misses lead from Punch to Tired, then Rage, then Punch again; a
 * dead hero leads to Victory, a dead boss to Beaten and Defeated. Delayed calls and clip callbacks
 * can arrive after the state has moved on, so those that continue the cycle check it before
 * acting.
 */
#include "game/world/big_boss/big_boss_controller.h"

#include "engine/math/numbers.h"
#include "engine/storage/resources.h"
#include "framework/animation/tweener.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::BigBossEvents;
using Constants::BigBossState;
using Constants::Events;
using Constants::LevelEvents;
using DataTypes::Trigger;

BigBossController::BigBossController(Views::Gameplay::BigBossView& view,
                                     Views::Gameplay::BigBossTargetView& targetView, Models::GameModel& model,
                                     Configs::BigBossFightingSettings& settings,
                                     Configs::AnimationSettings& animationSettings)
    : _view(view), _targetView(targetView), _model(model), _settings(settings)
{
    _view.InitAnimations(animationSettings.BigBossAnimationData());
    _view.AddAnimationTransition(Trigger::Punch, Trigger::Attack);
    _view.AddAnimationTransition(Trigger::Hurt, Trigger::Beaten);

    AddListener(LevelEvents::Loaded, &BigBossController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &BigBossController::ResetState);
    AddListener(Events::StartFighting, &BigBossController::StartPunch);
    AddListener(Events::HeroPunch, &BigBossController::OnHeroPunch);
    AddListener(Events::HeroBigFatality, &BigBossController::OnHeroBigFatality);
    AddListener(Events::HeroFatalityCompleted, &BigBossController::OnHeroFatalityCompleted);
    AddListener(Events::Revive, [this](Constants::FailType) { OnRevive(); });
}

void BigBossController::OnEnabled()
{
    _view.TriggerEnter.AddListener(this, &BigBossController::OnTriggerEnter);
    _view.PunchDamage.AddListener(this, &BigBossController::OnPunchDamage);
    _view.PunchRelease.AddListener(this, &BigBossController::OnPunchRelease);
    _view.PunchCompleted.AddListener(this, &BigBossController::OnPunchCompleted);
    _view.RageCompleted.AddListener(this, &BigBossController::OnRageCompleted);
    _view.Falling.AddListener(this, &BigBossController::OnFalling);
}

// Mirrors OnEnabled: a listener added there needs its removal here, or the view would go on
// calling a disabled controller.
void BigBossController::OnDisabled()
{
    _view.TriggerEnter.RemoveListener(this, &BigBossController::OnTriggerEnter);
    _view.PunchDamage.RemoveListener(this, &BigBossController::OnPunchDamage);
    _view.PunchRelease.RemoveListener(this, &BigBossController::OnPunchRelease);
    _view.PunchCompleted.RemoveListener(this, &BigBossController::OnPunchCompleted);
    _view.RageCompleted.RemoveListener(this, &BigBossController::OnRageCompleted);
    _view.Falling.RemoveListener(this, &BigBossController::OnFalling);
}

void BigBossController::OnLevelLoaded()
{
    ResetState();
    if (_model.IsBigBossMode())
        LoadHat();
}

void BigBossController::ResetState()
{
    _bossPunchCounter = 0;
    _tirednessCounter = 0;
    _model.BigBossState = BigBossState::Idle;
    Engine::Entity& boss = _view.GetEntity();
    boss.SetLocalScale(Engine::Vec3(_settings.BossScale));
    Corvix::Extensions::SetRotationY(boss, ZeroAngle);
    _view.HideStars(true);
    _view.StopAllRoutines();
    _view.PlayAnimation(Trigger::IdleBoss);
    _targetView.Hide();
    _targetView.GetEntity().SetLocalPosition(boss.LocalPosition());
    // Needs the tiredness counter already at zero, so that a new fight starts with the Min count.
    UpdateMaxPunches();
    StopAllRoutines();
}

void BigBossController::LoadHat()
{
    const int first = _settings.FirstBigBossLevel;
    // Counts big boss levels since the first: with the first at 5 and 5 levels between, level 15
    // gives hat 2. Levels up to the first give hat 0. The index can pass the end of the list,
    // hence GetLooped below.
    const int index = _model.Level > first
                          ? Engine::RoundToInt(static_cast<float>(_model.Level - first) /
                                               static_cast<float>(_settings.LevelsBetweenBigBoss))
                          : 0;
    if (_settings.Hats.empty())
        return;
    const std::string& name = Corvix::Basics::Extensions::GetLooped(_settings.Hats, index);
    _view.SetSkin(
        *Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>(_settings.HatsPath + "/" + name));
}

void BigBossController::UpdateMaxPunches()
{
    // Even counts of past tirings give Min and odd ones Max.
    const bool isMin = _model.IsBigBossTutorial || _tirednessCounter % 2 == 0;
    _maxPunches = isMin ? _settings.BossMaxPunches.Min : _settings.BossMaxPunches.Max;
}

float BigBossController::TargetAngle() const
{
    return Engine::ToEuler(_model.CameraPointerRotation).y + ZeroAngle;
}

bool BigBossController::CanDamageHero() const
{
    const float bossYaw = Corvix::Extensions::GetRotationY(_view.GetEntity());
    const float pointerYaw = Engine::ToEuler(_model.CameraPointerRotation).y;
    // Adding ZeroAngle undoes the offset in TargetAngle. With the pointer at 30 the boss faces the
    // hero at yaw 210; 210 + 180 = 390 is a full circle from 30, so the difference is 0 and the
    // punch lands.
    return std::abs(Engine::DeltaAngle(pointerYaw, bossYaw + ZeroAngle)) <= _settings.DamageAngleDelta;
}

void BigBossController::Turn(bool isFast)
{
    // Two turns at once would both write the yaw, so the earlier one has to end first.
    StopRoutine(_turn);
    _turn = StartRoutine(
        TurnRoutine(isFast ? _settings.BossFastTurnDuration : _settings.BossSlowTurnDuration, isFast));
}

Engine::Routine BigBossController::TurnRoutine(float duration, bool isFast)
{
    Engine::Entity& boss = _view.GetEntity();
    const float from = Corvix::Extensions::GetRotationY(boss);
    // The target is read once, before the tween. The boss does not follow a hero who moves on
    // during the turn, which is what makes a dodge possible.
    const float to = TargetAngle();
    co_await Tweener::TweenUnscaled(
        duration, isFast ? Easing::SineOut : Easing::QuadOut, [&boss, from, to](float p) {
            Corvix::Extensions::SetRotationY(boss, Engine::LerpAngle(from, to, p));
        });
}

// Reaching the arena leaves the state alone; the first punch waits for StartFighting.
void BigBossController::OnTriggerEnter()
{
    _view.PlayAnimation(Trigger::Attack);
    DispatchEvent(BigBossEvents::Reached);
}

void BigBossController::StartPunch()
{
    _model.BigBossState = BigBossState::Punch;
    _view.PlayAnimation(Trigger::Punch);
    DispatchEvent(BigBossEvents::Attack);
    // The ring stays at the hero's angle of this moment, while OnPunchDamage tests the angle again
    // when the blow lands.
    _targetView.Show(TargetAngle());
}

void BigBossController::OnPunchDamage()
{
    _view.PlayPunchFX();
    _targetView.Hide();
    DispatchEvent(Events::CameraShake, _settings.BossPunchShake);
    if (CanDamageHero())
        DispatchEvent(BigBossEvents::Punch);
    else
        DispatchEvent(BigBossEvents::Missed);
}

void BigBossController::OnPunchRelease()
{
    // Comes before the miss count, so that a boss who has won does not tire. The Victory state
    // also keeps OnPunchCompleted from starting another punch.
    if (_model.IsHeroDead()) {
        _model.BigBossState = BigBossState::Victory;
        _view.PlayAnimation(Trigger::Victory);
        DispatchEvent(BigBossEvents::Victory);
        return;
    }
    if (CanDamageHero())
        return;
    // Misses add up over the whole round: a punch that lands does not set the count back, only
    // StartTired and ResetState do.
    _bossPunchCounter += 1;
    if (_bossPunchCounter >= _maxPunches) {
        Turn(false);
        StartTired();
        // Has to follow StartTired, which raises the tiredness counter read here: after the first
        // tiring the counter is 1, so the next one takes Max misses.
        UpdateMaxPunches();
    }
}

void BigBossController::OnPunchCompleted()
{
    // The release of this same punch may already have made the boss tired or victorious; the cycle
    // then goes on from there, not from here.
    if (_model.IsHeroDead() || _model.BigBossState != BigBossState::Punch)
        return;
    // Read before Turn, which swings the boss towards the hero and would make a dodge look like a
    // hit.
    const bool hasDodged = !CanDamageHero();
    Turn(true);
    if (hasDodged)
        StartPunch();
    else
        DelayedCall(_settings.BossSecondPunchDelay, [this] {
            // The hero may have died or the boss changed state during the delay.
            if (_model.BigBossState == BigBossState::Punch && !_model.IsHeroDead())
                StartPunch();
        });
}

void BigBossController::StartTired()
{
    _bossPunchCounter = 0;
    _tirednessCounter += 1;
    _model.BigBossState = BigBossState::Tired;
    _view.PlayAnimation(Trigger::Tired);
    _view.ShowStars();
    DelayedCall(_settings.BossTiredDuration, [this] {
        // A boss beaten while tired must not rise into a rage when the time runs out.
        if (_model.BigBossState == BigBossState::Tired)
            StartRage();
    });
    DispatchEvent(BigBossEvents::Tired);
}

void BigBossController::StartRage()
{
    _model.BigBossState = BigBossState::Rage;
    _view.PlayAnimation(Trigger::Rage);
    _view.PlayRageFX();
    _view.HideStars(false);
    Turn(true);
    DispatchEvent(BigBossEvents::Rage);
}

void BigBossController::OnRageCompleted()
{
    if (_model.BigBossState == BigBossState::Rage)
        StartPunch();
}

void BigBossController::OnHeroPunch()
{
    // Tested first, so that further punches on a beaten boss only play the hurt clip and do not
    // run StartBeaten again. A punch that leaves the boss with health changes nothing here.
    if (_model.BigBossState == BigBossState::Beaten) {
        _view.PlayAnimation(Trigger::Hurt);
    } else if (_model.IsBossDead()) {
        Turn(false);
        StartBeaten();
    }
}

void BigBossController::StartBeaten()
{
    _model.BigBossState = BigBossState::Beaten;
    _view.PlayAnimation(Trigger::Beaten);
    _view.PlayBeatenFX();
    _view.PlayFatalityFX();
    DispatchEvent(BigBossEvents::Beaten);
    DispatchEvent(Events::CameraShake, _settings.FallingShakeForce);
}

void BigBossController::OnHeroBigFatality()
{
    _view.HideStars(false);
}

void BigBossController::OnHeroFatalityCompleted()
{
    // Only a boss already beaten falls. From another state the first completed blow makes it
    // beaten, and it takes a second one to defeat it.
    if (_model.BigBossState == BigBossState::Beaten) {
        _model.BigBossState = BigBossState::Defeated;
        _view.PlayAnimation(Trigger::Fall);
        _view.PlayFatalityFX();
        DispatchEvent(BigBossEvents::Defeated);
    } else {
        // The hero's finishing clip after a revive.
        StartBeaten();
    }
}

void BigBossController::OnFalling()
{
    _view.PlayFallingFX();
    _view.PlayConfettiFX();
    DispatchEvent(BigBossEvents::Fall);
    DispatchEvent(Events::Firework);
    DispatchEvent(Events::CameraShake, _settings.FallingShakeForce);
}

// Leaves the state as it is. After a Victory, punch completions are therefore ignored until
// StartPunch sets Punch again.
void BigBossController::OnRevive()
{
    Turn(true);
    _view.PlayAnimation(Trigger::Attack);
}

} // namespace Game::Controllers::Gameplay

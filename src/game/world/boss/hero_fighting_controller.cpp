/*
 * Drives the hero through the boss fight as a state machine kept in the model's HeroState. Attack
 * is the one state in which a tap counts; a punch moves it to Punch, and the end of the clip moves
 * it back. Game events bring the boss's actions in, and the view's signals tell when a clip lands
 * its blow or ends, at which point the hero's own events go out. Locked and Fatality outrank the
 * rest, so clip endings that come late cannot reopen the fight.
 */
#include "game/world/boss/hero_fighting_controller.h"

#include "engine/animation/animation_player.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::Events;
using Constants::HeroState;
using Constants::LevelEvents;
using DataTypes::Trigger;

namespace {

/// Once the boss's finishing blow or the hero's own has begun, the hero leaves the fight's states.
bool IsFightOver(HeroState state)
{
    return state == HeroState::Locked || state == HeroState::Fatality;
}

} // namespace

HeroFightingController::HeroFightingController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                                               Configs::HeroSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &HeroFightingController::Clear);
    AddListener(LevelEvents::Restart, &HeroFightingController::Clear);
    AddListener(Events::TouchBegan, &HeroFightingController::OnTouchBegan);
    AddListener(Events::InstantKill, &HeroFightingController::Fatality);
    AddListener(Events::BossPunch, &HeroFightingController::OnBossPunch);
    AddListener(Events::BossCounterAttack, &HeroFightingController::OnBossCounterAttack);
    AddListener(Events::BossFatality, &HeroFightingController::OnBossFatality);
    AddListener(Events::BossFatalityCompleted, &HeroFightingController::OnBossFatalityCompleted);
}

void HeroFightingController::OnEnabled()
{
    _view.PunchCompleted.AddListener(this, &HeroFightingController::OnPunchCompleted);
    _view.PunchDamage.AddListener(this, &HeroFightingController::OnPunchDamage);
    _view.HurtCompleted.AddListener(this, &HeroFightingController::OnHurtCompleted);
    _view.FatalityDamage.AddListener(this, &HeroFightingController::OnFatalityDamage);
    _view.Falling.AddListener(this, &HeroFightingController::OnFalling);
}

void HeroFightingController::OnDisabled()
{
    _view.PunchCompleted.RemoveListener(this, &HeroFightingController::OnPunchCompleted);
    _view.PunchDamage.RemoveListener(this, &HeroFightingController::OnPunchDamage);
    _view.HurtCompleted.RemoveListener(this, &HeroFightingController::OnHurtCompleted);
    _view.FatalityDamage.RemoveListener(this, &HeroFightingController::OnFatalityDamage);
    _view.Falling.RemoveListener(this, &HeroFightingController::OnFalling);
}

void HeroFightingController::Clear()
{
    // Stops a camera move still under way, which would otherwise go on writing the pointer and
    // head positions into the freshly loaded level.
    StopAllRoutines();
    _model.IsBossBeaten = false;
    _punchCounter = 0;
}

void HeroFightingController::OnTouchBegan()
{
    // Punch leaves the Attack state at once, so further taps during a swing are dropped, not
    // queued.
    if (_model.HeroState != HeroState::Attack)
        return;
    if (_model.IsBossBeaten)
        Fatality();
    else
        Punch();
}

void HeroFightingController::Punch()
{
    // The counter picks the arm before it grows: 0 gives a left, 1 a right, 2 a left again. Clear
    // sets it back to 0, so each level opens the same way.
    _model.HeroState = HeroState::Punch;
    // The hero opens with a left.
    _view.PlayAnimation(_punchCounter % 2 == 0 ? Trigger::PunchLeft : Trigger::PunchRight);
    _punchCounter += 1;
}

void HeroFightingController::Fatality()
{
    // The two routines run side by side, so the camera starts moving together with the blow.
    // InstantKill enters here directly, without the checks that a tap goes through.
    StartRoutine(MoveCameraPointer());
    StartRoutine(FatalityRoutine());
}

Engine::Routine HeroFightingController::MoveCameraPointer()
{
    const Engine::Vec3 from = _model.CameraPointerPosition;
    // The start is fixed, but the boss's position is read again at each step, so the pointer ends
    // on the boss even while it flies. Unscaled time keeps the move at its own pace when game time
    // is slowed.
    co_await Tweener::TweenUnscaled(1, [this, from](float progress) {
        _model.CameraPointerPosition = Engine::LerpUnclamped(from, _model.BossPosition, progress);
        _model.HeroHeadPosition = _view.CrownPosition();
    });
}

Engine::Routine HeroFightingController::FatalityRoutine()
{
    // Set before the event goes out, so that its listeners already find the hero in Fatality and a
    // boss punch from then on is ignored by OnBossPunch.
    _model.HeroState = HeroState::Fatality;
    DispatchEvent(Events::HeroFatality);
    if (Engine::AnimationState* fatality = _view.PlayAnimation(Trigger::Fatality))
        co_await Engine::WaitForEnd(*fatality);
}

void HeroFightingController::OnBossPunch()
{
    // A finishing blow cannot be interrupted: a boss punch that lands during it changes neither
    // the state nor the clip.
    if (_model.HeroState == HeroState::Fatality)
        return;
    _model.HeroState = HeroState::Hurt;
    DispatchEvent(Events::CameraShake, 1.0f);
    _view.PlayAnimation(Trigger::Hurt);
}

void HeroFightingController::OnBossCounterAttack()
{
    // Holds back the return to Attack when the current punch ends, so the player cannot tap again
    // before the boss's answer. The way out is OnBossPunch, which sets Hurt, and then
    // OnHurtCompleted.
    if (_model.HeroState != HeroState::Fatality)
        _model.HeroState = HeroState::CounterAttacked;
}

void HeroFightingController::OnBossFatality()
{
    _model.HeroState = HeroState::Locked;
}

void HeroFightingController::OnBossFatalityCompleted()
{
    _view.PlayAnimation(Trigger::Fall);
}

void HeroFightingController::OnPunchCompleted()
{
    // A punch that ends after a finishing blow has begun does not make the hero ready again.
    if (_model.HeroState != HeroState::CounterAttacked && !IsFightOver(_model.HeroState))
        _model.HeroState = HeroState::Attack;
}

void HeroFightingController::OnPunchDamage()
{
    // A swing that the boss has already broken up deals no damage, even if its clip still reports
    // the blow. In CounterAttacked the punch still counts, because the boss has not yet struck.
    if (_model.HeroState == HeroState::Hurt || _model.HeroState == HeroState::Locked)
        return;
    DispatchEvent(Events::HeroPunch);
    _view.PlayPunchFX();
}

void HeroFightingController::OnHurtCompleted()
{
    // The hurt clip may end after a finishing blow has begun; the hero then stays in that state.
    if (!IsFightOver(_model.HeroState))
        _model.HeroState = HeroState::Attack;
}

void HeroFightingController::OnFatalityDamage()
{
    _view.PlayFatalityFX();
    DispatchEvent(Events::HeroFatalityCompleted);
}

void HeroFightingController::OnFalling()
{
    DispatchEvent(Events::HeroFall);
    DispatchEvent(Events::CameraShake, _settings.FallingShakeForce);
}

} // namespace Game::Controllers::Gameplay

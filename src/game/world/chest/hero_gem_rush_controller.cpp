/*
 * Runs the hero's taps at the chest as a small state machine: Attack is ready, Punch lasts until
 * the view reports the punch completed, and Kick begins the ending. The view's damage signals are
 * passed on as events, which the chest answers with its own animations and effects.
 */
#include "game/world/chest/hero_gem_rush_controller.h"

#include "engine/animation/animation_player.h"
#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::Events;
using Constants::HeroState;
using Constants::LevelEvents;
using DataTypes::Trigger;

HeroGemRushController::HeroGemRushController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                                             Configs::GemRushSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(Events::TouchBegan, &HeroGemRushController::OnTouchBegan);
}

void HeroGemRushController::OnEnabled()
{
    // Each listener added here has its removal in OnDisabled; one without it would go on hearing
    // the fights' punches.
    _view.PunchCompleted.AddListener(this, &HeroGemRushController::OnPunchCompleted);
    _view.PunchDamage.AddListener(this, &HeroGemRushController::OnPunchDamage);
    _view.FatalityDamage.AddListener(this, &HeroGemRushController::OnFatalityDamage);
}

void HeroGemRushController::OnDisabled()
{
    _view.PunchCompleted.RemoveListener(this, &HeroGemRushController::OnPunchCompleted);
    _view.PunchDamage.RemoveListener(this, &HeroGemRushController::OnPunchDamage);
    _view.FatalityDamage.RemoveListener(this, &HeroGemRushController::OnFatalityDamage);
}

void HeroGemRushController::OnTouchBegan()
{
    // Before the hero stands at the chest, and while a punch is under way, a tap only steers.
    if (_model.HeroState != HeroState::Attack)
        return;
    if (_model.IsTimeout)
        Kick();
    else
        Punch();
}

void HeroGemRushController::Punch()
{
    // Leaving Attack makes OnTouchBegan drop further taps until OnPunchCompleted. Counts 0, 1, 2
    // give left, right, left.
    _model.HeroState = HeroState::Punch;
    _view.PlayAnimation(_punchCounter % 2 == 0 ? Trigger::PunchLeft : Trigger::PunchRight);
    _punchCounter += 1;
}

void HeroGemRushController::Kick()
{
    StartRoutine(KickRoutine());
}

void HeroGemRushController::OnPunchCompleted()
{
    // A signal that comes in another state, such as Kick, must not bring Attack back, or a tap
    // could start a second kick.
    if (_model.HeroState == HeroState::Punch)
        _model.HeroState = HeroState::Attack;
}

void HeroGemRushController::OnPunchDamage()
{
    DispatchEvent(Events::HeroPunch);
    _view.PlayPunchFX();
}

void HeroGemRushController::OnFatalityDamage()
{
    _view.PlayFatalityFX();
    DispatchEvent(Events::HeroKickCompleted);
}

Engine::Routine HeroGemRushController::KickRoutine()
{
    _model.HeroState = HeroState::Kick;
    DispatchEvent(Events::HeroKick);
    // With no animation state to wait for, the cheer follows at once.
    if (Engine::AnimationState* kick = _view.PlayAnimation(Trigger::Kick))
        co_await Engine::WaitForEnd(*kick);
    _view.PlayAnimation(Trigger::Victory);
    DispatchEvent(Events::GemRushCompleted);
    // Turns from 0 to 180 degrees, 90 at half progress; LevelEvents::Completed waits for this and
    // then for CompleteDelay.
    co_await Tweener::TweenUnscaled(_settings.HeroRotationTime, [this](float progress) {
        _view.SetRotationY(Engine::LerpAngle(0, 180, progress));
    });
    co_await Engine::WaitSeconds(_settings.CompleteDelay);
    DispatchEvent(LevelEvents::Completed);
}

} // namespace Game::Controllers::Gameplay

/*
 * Walks a new player through the steps FirstAttack, SecondAttack, FirstTiring and None, which live
 * in the model. Boss events start a freeze, the input that the step asks for starts a thaw, and
 * missed punches or the last tap move the step on. Freeze and thaw both write the global time
 * scale, so starting either one cancels whichever is running.
 */
#include "game/world/big_boss/big_boss_tutorial_controller.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/storage/preferences.h"
#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::BigBossEvents;
using Constants::BigBossTutorialStep;
using Constants::Direction;
using Constants::Events;
using Constants::LevelEvents;

BigBossTutorialController::BigBossTutorialController(Models::GameModel& model,
                                                     Configs::BigBossFightingSettings& settings)
    : _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &BigBossTutorialController::ResetState);
    AddListener(LevelEvents::Restart, &BigBossTutorialController::ResetState);
    AddListener(BigBossEvents::Defeated, &BigBossTutorialController::OnDefeated);
    AddListener(BigBossEvents::Attack, &BigBossTutorialController::OnAttack);
    AddListener(BigBossEvents::Missed, &BigBossTutorialController::OnMissed);
    AddListener(BigBossEvents::Tired, &BigBossTutorialController::OnTired);
    AddListener(Events::TouchBegan, [this](Engine::Vec3) { OnTouchBegan(); });
    AddListener(Events::Swipe, &BigBossTutorialController::OnSwipe);
}

void BigBossTutorialController::ResetState()
{
    // A fade left over from the previous attempt would go on writing the time scale during the new
    // one.
    StopAllRoutines();
    _isFreezing = false;
    // The presence of the key decides, not the value stored under it.
    _model.IsBigBossTutorial = !Engine::Preferences::HasKey(TutorialCompletedKey);
    _model.BigBossTutorialStep =
        _model.IsBigBossTutorial ? BigBossTutorialStep::FirstAttack : BigBossTutorialStep::None;
}

void BigBossTutorialController::OnDefeated()
{
    // The authoring tool keeps the tutorial, so that it can be played again there.
    if (Engine::Device::Get().isAuthoringTool)
        return;
    _model.IsBigBossTutorial = false;
    Engine::Preferences::SetInt(TutorialCompletedKey, 1);
    Engine::Preferences::Flush();
}

void BigBossTutorialController::OnAttack()
{
    const BigBossTutorialStep step = _model.BigBossTutorialStep;
    // The step does not change here, so each further attack in the same step freezes the game
    // again.
    if (step == BigBossTutorialStep::SecondAttack ||
        (step == BigBossTutorialStep::FirstAttack && _model.IsBigBossTutorial))
        StartFreeze();
}

void BigBossTutorialController::OnSwipe(Direction direction)
{
    const BigBossTutorialStep step = _model.BigBossTutorialStep;
    const bool isAsked = (step == BigBossTutorialStep::FirstAttack && direction == Direction::Right) ||
                         (step == BigBossTutorialStep::SecondAttack && direction == Direction::Left);
    // A drag on the road before the boss has wound up must not stop the game.
    if (isAsked && _isFreezing)
        StartThaw();
}

void BigBossTutorialController::OnMissed()
{
    // A correct swipe only thaws the game; the step moves on when the punch misses. If the punch
    // lands instead, the same swipe is asked for at the next attack.
    if (_model.BigBossTutorialStep == BigBossTutorialStep::FirstAttack)
        _model.BigBossTutorialStep = BigBossTutorialStep::SecondAttack;
    else if (_model.BigBossTutorialStep == BigBossTutorialStep::SecondAttack)
        _model.BigBossTutorialStep = BigBossTutorialStep::FirstTiring;
}

void BigBossTutorialController::OnTired()
{
    if (_model.BigBossTutorialStep == BigBossTutorialStep::FirstTiring)
        StartFreeze();
}

void BigBossTutorialController::OnTouchBegan()
{
    if (_model.BigBossTutorialStep != BigBossTutorialStep::FirstTiring)
        return;
    // With the step cleared, later taps return early and later Tired events no longer freeze the
    // game.
    _model.BigBossTutorialStep = BigBossTutorialStep::None;
    StartThaw();
}

void BigBossTutorialController::StartFreeze()
{
    // A thaw still running would pull the scale back towards 1 while the freeze lowers it.
    StopAllRoutines();
    _isFreezing = true;
    StartRoutine(Freeze());
}

void BigBossTutorialController::StartThaw()
{
    StopAllRoutines();
    _isFreezing = false;
    StartRoutine(Thaw());
}

// Waits, fades from full speed to slow motion, holds it, then fades to a standstill. With a slow
// scale of 0.2, the middle of the first fade gives 0.6 and the middle of the second 0.1. Every
// wait uses real time, because a scaled clock would slow down along with the game and never reach
// the end.
Engine::Routine BigBossTutorialController::Freeze()
{
    co_await Engine::WaitRealSeconds(_settings.SlowMotionDelay);
    const float slow = _settings.SlowMotionTimeScale;
    co_await Tweener::TweenUnscaled(_settings.SlowMotionFadeInTime,
                                    [slow](float p) { Engine::Time::SetScale(Engine::Lerp(1.0f, slow, p)); });
    co_await Engine::WaitRealSeconds(_settings.SlowMotionDuration);
    co_await Tweener::TweenUnscaled(_settings.SlowMotionFadeInTime,
                                    [slow](float p) { Engine::Time::SetScale(Engine::Lerp(slow, 0.0f, p)); });
    // A fade of no length leaves the scale where it was: the freeze ends still.
    Engine::Time::SetScale(0);
}

Engine::Routine BigBossTutorialController::Thaw()
{
    co_await Tweener::TweenUnscaled(_settings.SlowMotionFadeOutTime,
                                    [](float p) { Engine::Time::SetScale(Engine::Lerp(0.0f, 1.0f, p)); });
    // Without this a fade of zero length would leave the game standing still.
    Engine::Time::SetScale(1);
}

} // namespace Game::Controllers::Gameplay

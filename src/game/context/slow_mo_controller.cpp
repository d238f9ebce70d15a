#include "game/context/slow_mo_controller.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::Controllers::Gameplay {
namespace {

using namespace Corvix::Animation;
using Constants::BigBossEvents;
using Constants::Events;
using Constants::LevelEvents;
using DataTypes::SlowMoPreset;
using Engine::Routine;

/// One physics step of the target frame rate. Should the rate ever read 0, the step in force stands
/// in, so that no infinity reaches the clock.
float BasePhysicsStep()
{
    return Engine::DivideOr(1, static_cast<float>(Engine::Time::TargetFrameRate()),
                            Engine::Time::PhysicsStep());
}

/// A preset's scale that is not a number leaves the game at normal speed.
float HeldScale(const SlowMoPreset& preset)
{
    return std::isfinite(preset.TimeScale) ? std::max(preset.TimeScale, 0.0f) : 1.0f;
}

void SetScale(float scale, bool scalesPhysics, float baseStep)
{
    Engine::Time::SetScale(scale);
    // At a scale of 0 no step runs, and the clock keeps the step it has.
    if (scalesPhysics)
        Engine::Time::SetPhysicsStep(scale * baseStep);
}

/// From one scale to the other over seconds of unscaled time. A fade of no length (or of no valid
/// length) sets the end at once, so that the game is never left slowed down.
Routine Fade(float from, float to, float seconds, Easing::Function easing, bool scalesPhysics, float baseStep)
{
    if (!(seconds > 0)) {
        SetScale(to, scalesPhysics, baseStep);
        co_return;
    }
    // std::lerp lands exactly on `to` with the tween's last progress of 1.
    co_await Tweener::TweenUnscaled(seconds, easing, [=](float progress) {
        SetScale(std::lerp(from, to, progress), scalesPhysics, baseStep);
    });
}

} // namespace

SlowMoController::SlowMoController(Configs::SlowMoSettings& settings) : _settings(settings)
{
    AddListener(LevelEvents::Restart, &SlowMoController::OnRestart);
    AddListener(LevelEvents::Next, &SlowMoController::OnNext);
    RegisterPreset(Events::HeroFatality, _settings.HeroFatalityPreset);
    RegisterPreset(Events::BossFatality, _settings.BossFatalityPreset);
    RegisterPreset(Events::HeroBigFatality, _settings.BigBossDefeatedPreset);
    RegisterPreset(BigBossEvents::Victory, _settings.BigBossVictoryPreset);
    RegisterPreset(Events::ChestOpen, _settings.ChestOpenPreset);
}

void SlowMoController::StartSlowMo(const SlowMoPreset& preset)
{
    StartRoutine(SlowMo(preset));
}

void SlowMoController::RegisterPreset(const Corvix::Essence::CorvixEvent<>& key, const SlowMoPreset& preset)
{
    AddListener(key, [this, &preset] { StartSlowMo(preset); });
}

void SlowMoController::OnRestart()
{
    Engine::Time::SetScale(1);
    StopAllRoutines();
    // A step left scaled down would cost more steps a frame than the clock hands out, and slow the
    // simulation down with it.
    if (std::exchange(_scalingPhysics, 0) > 0)
        Engine::Time::SetPhysicsStep(BasePhysicsStep());
}

void SlowMoController::OnNext()
{
    Engine::Time::SetScale(1);
}

Routine SlowMoController::SlowMo(SlowMoPreset preset)
{
    if (preset.Delay > 0)
        co_await Engine::WaitSeconds(preset.Delay);
    const float baseStep = BasePhysicsStep();
    const float held = HeldScale(preset);
    if (preset.IsPhycicsScaled)
        ++_scalingPhysics;
    co_await Fade(1, held, preset.FadeInTime, Easing::QuadOut, preset.IsPhycicsScaled, baseStep);
    co_await Engine::WaitRealSeconds(preset.IdleTime);
    co_await Fade(held, 1, preset.FadeOutTime, Easing::SineIn, preset.IsPhycicsScaled, baseStep);
    if (preset.IsPhycicsScaled)
        --_scalingPhysics;
}

} // namespace Game::Controllers::Gameplay

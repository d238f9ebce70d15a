/*
 * Keeps the clocks of a run in one Clock that the getters read. BeginFrame moves them once per
 * frame and credits the scaled time to earned; TakePhysicsStep is then called until it returns
 * false, paying one physics step out of earned each time.
 */
#include "engine/core/time.h"

#include "engine/core/per_run.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {
namespace {

// In seconds; a longer stall adds no more than this to unscaled time.
constexpr float LongestUnscaledFrame = 1.0f / 3;
constexpr float HighestScale = 100;
constexpr int MostStepsInFrame = 16;
// A frame this close to the target counts as the target, so that it earns exactly one physics step.
constexpr float SnapTolerance = 0.06f;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    long frame = 0;
    float scale = 1;
    float physicsStep = 1.0f / 60;
    float maxDelta = LongestUnscaledFrame;
    int targetFrameRate = 60;
    // Scaled seconds not yet spent on physics steps; a remainder carries over to the next frame.
    double earned = 0;
    int stepsLeft = 0;
};

Clock& TheClock()
{
    return PerRun<Clock>();
}

bool IsPositive(float seconds)
{
    return std::isfinite(seconds) && seconds > 0;
}

} // namespace

float DeltaTime()
{
    return TheClock().delta;
}
float UnscaledDeltaTime()
{
    return TheClock().unscaledDelta;
}
double Now()
{
    return TheClock().now;
}
double UnscaledNow()
{
    return TheClock().unscaledNow;
}
double RealNow()
{
    return TheClock().realNow;
}
long FrameCount()
{
    return TheClock().frame;
}
float Scale()
{
    return TheClock().scale;
}
float PhysicsStep()
{
    return TheClock().physicsStep;
}
float MaxDeltaTime()
{
    return TheClock().maxDelta;
}
int TargetFrameRate()
{
    return TheClock().targetFrameRate;
}

void SetScale(float scale)
{
    if (std::isfinite(scale))
        TheClock().scale = std::clamp(scale, 0.0f, HighestScale);
}

void SetPhysicsStep(float seconds)
{
    if (IsPositive(seconds))
        TheClock().physicsStep = seconds;
}

void SetMaxDeltaTime(float seconds)
{
    if (IsPositive(seconds))
        TheClock().maxDelta = seconds;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // BeginFrame divides by this rate, so it must not reach 0.
    TheClock().targetFrameRate = std::max(framesPerSecond, 1);
}

void BeginFrame(float realSeconds)
{
    Clock& clock = TheClock();
    // A frame without a usable length still counts in frame, but moves no clock.
    if (!IsPositive(realSeconds))
        realSeconds = 0;
    const float target = 1.0f / static_cast<float>(clock.targetFrameRate);
    // At a target of 60, lengths from about 15.7 to 17.7 ms become 16.7 ms.
    const float seconds = std::abs(realSeconds - target) <= target * SnapTolerance ? target : realSeconds;

    ++clock.frame;
    clock.unscaledDelta = std::min(seconds, LongestUnscaledFrame);
    // With the default limits and a scale of 2, a stall of 0.5 s adds 0.33 s to unscaled time,
    // 0.67 s to scaled time and 0.5 s to real time.
    clock.delta = std::min(seconds, clock.maxDelta) * clock.scale;
    // Takes the measured length, not the snapped one, so real time does not drift from the
    // measurements.
    clock.realNow += realSeconds;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.earned += clock.delta;
    clock.stepsLeft = clock.delta > 0 ? MostStepsInFrame : 0;
}

bool TakePhysicsStep()
{
    Clock& clock = TheClock();
    // Rounding must not leave a frame a hair short of its step.
    if (clock.earned < clock.physicsStep * 0.999)
        return false;
    // The rest is dropped, or a slow frame would burden the next ones. At scale 100, a frame of
    // 1/60 s earns 100 steps of 1/60 s: 16 run and 84 are lost.
    if (clock.stepsLeft == 0) {
        clock.earned = 0;
        return false;
    }
    --clock.stepsLeft;
    // A step granted a hair early would leave a small debt without the max.
    clock.earned = std::max(clock.earned - clock.physicsStep, 0.0);
    return true;
}

} // namespace Engine::Time

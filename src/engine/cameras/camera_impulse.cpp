/*
 * Holds the impulses of the run in one list and sums their shake when asked. Raise copies the
 * source's settings into the list, so later changes to the source do not touch a shake under way.
 * At and LiveCount drop what has run out before they read, and need the clock that Raise stamps
 * with, Time::UnscaledNow.
 */
#include "engine/cameras/camera_impulse.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

struct Impulse {
    Vec3 origin;
    float force = 0;
    double start = 0;
    Vec3 amplitude;
    float rollAmplitude = 0;
    float frequency = 0;
    float duration = 0;
    float radius = 0;
    /// Each impulse swings on its own phases, so that two of them do not cancel out.
    float phase = 0;
};

struct LiveImpulses {
    std::vector<Impulse> impulses;
    // Goes up with each raise and not down when impulses end, so successive impulses start 1.7
    // radians apart.
    int raised = 0;

    // At relies on this: past its duration an impulse's squared fade would grow again instead of
    // staying at zero.
    void Forget(double now)
    {
        std::erase_if(impulses,
                      [now](const Impulse& impulse) { return now - impulse.start >= impulse.duration; });
    }
};

} // namespace

void ImpulseSource::Raise(float force) const
{
    if (force <= 0 || duration <= 0)
        return;
    auto& live = PerRun<LiveImpulses>();
    live.impulses.push_back({.origin = GetEntity().Position(),
                             .force = force,
                             .start = Time::UnscaledNow(),
                             .amplitude = amplitude,
                             .rollAmplitude = rollAmplitude,
                             .frequency = frequency,
                             .duration = duration,
                             .radius = radius,
                             .phase = 1.7f * static_cast<float>(live.raised++)});
}

namespace Impulses {

Offset At(Vec3 listener, double unscaledNow)
{
    auto& live = PerRun<LiveImpulses>();
    live.Forget(unscaledNow);
    Offset sum;
    for (const Impulse& impulse : live.impulses) {
        const auto age = static_cast<float>(unscaledNow - impulse.start);
        float reach = 1;
        if (impulse.radius > 0)
            reach = std::max(0.0f, 1 - glm::length(listener - impulse.origin) / impulse.radius);
        const float left = 1 - age / impulse.duration;
        // With force 2, radius 10, a listener 5 away and half the duration gone, this is 2 × 0.5 ×
        // 0.5 × 0.5 = 0.25.
        const float strength = impulse.force * reach * left * left;
        const float angle = 2 * std::numbers::pi_v<float> * impulse.frequency * age + impulse.phase;
        // Three swings out of step, so that the camera does not move along one line.
        const Vec3 swing(std::sin(angle), std::sin(angle * 1.31f + 2.1f), std::sin(angle * 0.77f + 4.2f));
        sum.position += swing * impulse.amplitude * strength;
        sum.roll += std::sin(angle * 0.9f + 1.0f) * impulse.rollAmplitude * strength;
    }
    return sum;
}

int LiveCount(double unscaledNow)
{
    auto& live = PerRun<LiveImpulses>();
    live.Forget(unscaledNow);
    return static_cast<int>(live.impulses.size());
}

} // namespace Impulses
} // namespace Engine

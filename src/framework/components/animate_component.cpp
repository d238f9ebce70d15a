/*
 * Runs two per-frame animations as routines that write straight to their entity's transform and
 * then wait for the next frame.
 */
#include "framework/components/animate_component.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/extensions/transform_extensions.h"

#include <cmath>

namespace Engine::Components {

Routine PulseComponent::AnimationRoutine()
{
    Entity& entity = GetEntity();
    for (float time = 0;;) {
        // Tested before the division below, so a `_pulseTime` of 0 ends at once with scale 1.
        if (time >= _pulseTime) {
            Corvix::Extensions::SetScaleXY(entity, 1, 1);
            co_return;
        }
        time += Time::DeltaTime();
        const float swell = 1 + std::sin(Clamp01(time / _pulseTime) * Pi) * _pulseAmplitude;
        Corvix::Extensions::SetScaleXY(entity, swell, swell);
        co_await NextFrame();
    }
}

Routine ShakeComponent::AnimationRoutine()
{
    Entity& entity = GetEntity();
    const float turns = static_cast<float>(_piFactor) * Pi;
    for (float time = 0; time < _time;) {
        time += Time::DeltaTime();
        // The step that reaches `_time` gives p = 1, so the last angle written is 0. With the
        // defaults, p = 0.125 gives 0.875 · sin(π/2) · 10 = 8.75 degrees.
        const float p = Clamp01(time / _time);
        Corvix::Extensions::SetRotationZ(entity,
                                         (1 - p) * std::sin(p * turns) * static_cast<float>(_amplitude));
        co_await NextFrame();
    }
}

} // namespace Engine::Components

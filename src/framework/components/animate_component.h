#pragma once

#include "engine/scene/component.h"

namespace Engine::Components {

/// A small procedural animation that a scene or a clip event starts with Animate. Starting it again
/// while it runs runs a second one beside it.
class AnimateComponent : public Component {
public:
    using Component::Component;

    void Animate() { StartRoutine(AnimationRoutine()); }

protected:
    virtual Routine AnimationRoutine() = 0;
};

/// Swells x and y along half a sine and back to exactly 1, on scaled time.
class PulseComponent : public AnimateComponent {
public:
    using AnimateComponent::AnimateComponent;

    float _pulseAmplitude = 0.4f;
    float _pulseTime = 0.4f;

protected:
    Routine AnimationRoutine() override;
};

/// Swings about z with an amplitude that falls from `_amplitude` degrees to 0, on scaled time.
class ShakeComponent : public AnimateComponent {
public:
    using AnimateComponent::AnimateComponent;

    float _time = 1;
    int _amplitude = 10;
    int _piFactor = 4;

protected:
    Routine AnimationRoutine() override;
};

} // namespace Engine::Components

#pragma once

#include "engine/core/signal.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Game::Views::Gameplay {

struct KeyViewParts {
    /// The key's model, which spins about its own z axis.
    Engine::Entity& _transform;
    Engine::ParticleSystem& _collectFX;
    Engine::Collider& _collider;
    /// Degrees a second.
    int _rotationSpeed = 0;
    /// Seconds the key takes to shrink away when collected.
    float _hideTime = 0;
};

/// A key on the road, towards the chest room. It raises TriggerEnter when the hero's collider (tagged
/// "Hero") enters it and it is not collected yet; Collect bursts it into sparks and shrinks it away.
class KeyView : public Engine::WithParts<KeyViewParts> {
public:
    using WithParts::WithParts;

    /// Not collected, the collider on, whole again.
    void ResetState();
    void Collect();
    /// Turns the model about its own z axis by the rotation speed for that many seconds.
    void Spin(float seconds);

    Engine::Entity& Transform() const { return _transform; }
    int RotationSpeed() const { return _rotationSpeed; }

    bool IsCollected = false;
    Engine::Signal<KeyView&> TriggerEnter;

protected:
    void Destroyed() override;
    void TriggerEntered(Engine::Collider& other) override;

private:
    Engine::Routine Hide();
};

} // namespace Game::Views::Gameplay

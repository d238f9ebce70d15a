#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

struct FlyingCrownViewParts {
    /// The inner entity that is sized.
    Engine::Entity& _transform;
    /// The crown itself, inside it.
    Engine::Entity& _crown;
    Engine::ParticleSystem& _hideFX;
    /// Degrees per second of unscaled time.
    int _rotationSpeed = 90;
};

/// The crown that floats, spinning, over a hat the hero wears. It shows its crown whenever it
/// becomes active, and turns about its own z axis on unscaled time, so slow motion does not slow it.
///
///     crown.Add<FlyingCrownView>(FlyingCrownViewParts{inner, model, burst});
class FlyingCrownView : public Engine::WithParts<FlyingCrownViewParts> {
public:
    using WithParts::WithParts;

    /// The inner entity takes ten times the scale on every axis.
    void SetScale(float scale);
    /// Bursts and takes the crown away.
    void HideWithFX();

private:
    void Activated() override;
    void Update() override;
};

} // namespace Game::Views::Gameplay

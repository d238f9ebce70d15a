#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

#include <vector>

namespace Game::Views {

struct EffectsInitializerParts {
    /// Each plays with the systems below it.
    std::vector<Engine::ParticleSystem*> _effects;
};

/// Plays a set of particle effects once when the scene starts, so that their first real use costs
/// nothing extra: two frames later it stops them all and destroys its own object, with whatever lies
/// below it.
class EffectsInitializer : public Engine::WithParts<EffectsInitializerParts> {
public:
    using WithParts::WithParts;

protected:
    void Started() override;

private:
    Engine::Routine WarmUp();
};

} // namespace Game::Views

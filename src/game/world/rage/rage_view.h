#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Game::Views::Gameplay {

struct RageViewParts {
    /// Streaks of wind rushing past the hero.
    Engine::ParticleSystem& _windFx;
};

/// What surrounds the hero in rage mode. Its controller keeps it at the hero and sized to it.
class RageView : public Engine::WithParts<RageViewParts> {
public:
    using WithParts::WithParts;

    void PlayWindFx() { _windFx.Play(true); }
    void StopWindFx() { _windFx.Stop(true); }
};

} // namespace Game::Views::Gameplay

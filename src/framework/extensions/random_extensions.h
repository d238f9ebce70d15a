#pragma once

namespace Engine {
class SeededRandom;
}

/// Floats from the seeded generator.
namespace Plugins::Corvix::Extensions {

/// NextDouble as a float: in [0, 1], since a draw just short of 1 rounds to it.
float NextFloat(Engine::SeededRandom& random);

/// (max − min) × NextDouble() + min, worked out in double precision.
float NextFloat(Engine::SeededRandom& random, float min, float max);

} // namespace Plugins::Corvix::Extensions

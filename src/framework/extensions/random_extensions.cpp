/*
 * Narrows the generator's double draws to floats, plain or scaled.
 */
#include "framework/extensions/random_extensions.h"

#include "engine/core/seeded_random.h"

namespace Plugins::Corvix::Extensions {

float NextFloat(Engine::SeededRandom& random)
{
    return static_cast<float>(random.NextDouble());
}

float NextFloat(Engine::SeededRandom& random, float min, float max)
{
    // For min 2 and max 6, a draw of 0.25 gives 3.
    return static_cast<float>((max - min) * random.NextDouble() + min);
}

} // namespace Plugins::Corvix::Extensions

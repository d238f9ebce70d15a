/*
 * Rotates vectors by Euler degrees and measures length, treating axis-aligned vectors separately.
 */
#include "framework/extensions/vector_extensions.h"

#include <cmath>

namespace Corvix::Basics::Extensions {

Vec3 RotateTo(Vec3 v, float x, float y, float z)
{
    return Engine::FromEuler({x, y, z}) * v;
}

float GetMagnitude(Vec2 v)
{
    if (v.y == 0)
        return std::abs(v.x);
    // For (0, −3) this gives 3 without a square root.
    if (v.x == 0)
        return std::abs(v.y);
    return glm::length(v);
}

} // namespace Corvix::Basics::Extensions

/*
 * Stateless closed-form solutions: a throw is timed as a rise plus a fall, and a line crossing
 * comes from cross products in the xy plane.
 */
#include "framework/utils/corvix_math.h"

#include <cmath>

namespace Engine::Utils::CorvixMath {

Vec3 GetVelocityToTarget(Vec3 origin, Vec3 target, float height, float gravity)
{
    const Vec3 flat(target.x - origin.x, 0, target.z - origin.z);
    // With gravity -10, height 5 and a target level with the origin, rise and fall take 1 second
    // each and the upward speed is 10.
    const float timeUp = std::sqrt(-2 * height / gravity);
    const float timeDown = std::sqrt(2 * (target.y - origin.y - height) / gravity);
    const float time = timeUp + timeDown;
    return {flat.x / time, std::sqrt(-2 * gravity * height), flat.z / time};
}

Vec3 GetIntersection(Vec3 originA, Vec3 directionA, Vec3 originB, Vec3 directionB)
{
    const float t = (directionA.x * (originA.y - originB.y) + directionA.y * (originB.x - originA.x)) /
                    (directionA.x * directionB.y - directionA.y * directionB.x);
    // Parallel lines make the divisor zero, which gives an infinity or a NaN.
    if (!std::isfinite(t))
        return {};
    return originB + directionB * t;
}

} // namespace Engine::Utils::CorvixMath

#pragma once

#include "engine/math/vectors.h"

/// Small geometry of throws and lines, in world units and seconds.
namespace Engine::Utils::CorvixMath {

/// The launch velocity from the origin that peaks `height` above it and comes down on the target,
/// under a negative `gravity` along y. The target must lie below the peak.
Vec3 GetVelocityToTarget(Vec3 origin, Vec3 target, float height, float gravity);

/// Where line B meets line A, the two taken in the xy plane: B's origin plus its direction times the
/// parameter at the meeting point, z included. The zero vector for parallel lines.
Vec3 GetIntersection(Vec3 originA, Vec3 directionA, Vec3 originB, Vec3 directionB);

} // namespace Engine::Utils::CorvixMath

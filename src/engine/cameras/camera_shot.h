#pragma once

#include "engine/math/vectors.h"

namespace Engine {

/// Where a camera stands, where it looks (+z of the rotation, +y up) and how wide it sees, in degrees
/// of the vertical field of view. What a virtual camera asks for and what the rig hands the real one.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;

    /// From a to b by t in 0..1: straight for the place, along the shorter arc for the turn.
    static CameraShot Blend(const CameraShot& a, const CameraShot& b, float t);
};

} // namespace Engine

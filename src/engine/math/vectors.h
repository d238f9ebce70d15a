#pragma once

#include "engine/math/numbers.h"

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>

/// Space is left-handed: x right, y up, z forward, and a positive yaw turns +z toward +x. Euler angles
/// are degrees, applied z, then x, then y. Vectors start as zero, rotations and matrices as identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
constexpr Vec3 X(1, 0, 0);
constexpr Vec3 Y(0, 1, 0);
constexpr Vec3 Z(0, 0, 1);
} // namespace Axis

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);

/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// Turns +z to the direction; identity when there is no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Y);
Quat Inverse(Quat rotation);

/// Along the shorter way.
Quat Slerp(Quat from, Quat to, float t);

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}

} // namespace Engine

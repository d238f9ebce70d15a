/*
 * Builds and takes apart rotations and poses on top of glm. FromEuler and ToEuler share one order
 * of turns, y * x * z, so a change to one needs the same change in the other. LookRotation and
 * PoseMatrix put the turned axes into matrix columns.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3();
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, Axis::Y) * AngleAxis(degrees.x, Axis::X) * AngleAxis(degrees.z, Axis::Z);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2][0], m[2][2]);
    // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
    const bool isUpright = level < 1e-5;
    const glm::dvec3 radians(std::atan2(-m[2][1], level),
                             isUpright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             isUpright ? 0 : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees = glm::degrees(radians);
    // Negative angles move up by a turn, -30 to 330, but a trace of rounding such as -0.00005
    // becomes 0.00005 rather than nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking along up leaves the cross product empty; for straight up or down with the usual up,
    // this gives +x.
    if (x == Vec3())
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Z * z.y : Axis::Y));
    if (x == Vec3())
        x = Axis::Z;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation)
{
    // The conjugate inverts only a rotation of unit length.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace Engine

/*
 * Changes single components of a rigid body's position or rotation. The one-axis and two-axis
 * edits pass a small lambda to the shared read-change-write helpers, so the components it leaves
 * alone are written back as read. Rotation edits make a round trip through Euler degrees, while
 * SetRotation replaces the whole orientation without reading it. The helpers are named from the
 * global ::Corvix, since plain Corvix inside this namespace would mean Plugins::Corvix.
 */
#include "framework/extensions/rigid_body_extension.h"

#include "framework/extensions/pose_edits.h"

namespace Plugins::Corvix::Extensions {
namespace {

using ::Corvix::Extensions::PoseEdits::EditPosition;
using ::Corvix::Extensions::PoseEdits::EditRotation;

} // namespace

void SetX(RigidBody& body, float x)
{
    EditPosition(body, [&](Vec3& p) { p.x = x; });
}
void SetY(RigidBody& body, float y)
{
    EditPosition(body, [&](Vec3& p) { p.y = y; });
}
void SetZ(RigidBody& body, float z)
{
    EditPosition(body, [&](Vec3& p) { p.z = z; });
}
// One read and one write cover both axes; two single-axis calls would write the position twice.
void SetXY(RigidBody& body, float x, float y)
{
    EditPosition(body, [&](Vec3& p) { p.x = x, p.y = y; });
}
void SetXZ(RigidBody& body, float x, float z)
{
    EditPosition(body, [&](Vec3& p) { p.x = x, p.z = z; });
}
void AddX(RigidBody& body, float d)
{
    EditPosition(body, [&](Vec3& p) { p.x += d; });
}
void AddY(RigidBody& body, float d)
{
    EditPosition(body, [&](Vec3& p) { p.y += d; });
}
void AddZ(RigidBody& body, float d)
{
    EditPosition(body, [&](Vec3& p) { p.z += d; });
}
void AddXY(RigidBody& body, float dx, float dy)
{
    EditPosition(body, [&](Vec3& p) { p.x += dx, p.y += dy; });
}

void SetRotation(RigidBody& body, Vec3 angles)
{
    body.SetRotation(Engine::FromEuler(angles));
}
void SetRotation(RigidBody& body, float x, float y, float z)
{
    SetRotation(body, Vec3(x, y, z));
}
void SetRotationX(RigidBody& body, float x)
{
    EditRotation(body, [&](Vec3& a) { a.x = x; });
}
void SetRotationY(RigidBody& body, float y)
{
    EditRotation(body, [&](Vec3& a) { a.y = y; });
}
void SetRotationZ(RigidBody& body, float z)
{
    EditRotation(body, [&](Vec3& a) { a.z = z; });
}
void SetRotationXY(RigidBody& body, float x, float y)
{
    EditRotation(body, [&](Vec3& a) { a.x = x, a.y = y; });
}
// Adds to the angle read back: 350 plus 20 is written as 370, the same orientation as 10.
void AddRotationX(RigidBody& body, float d)
{
    EditRotation(body, [&](Vec3& a) { a.x += d; });
}
void AddRotationY(RigidBody& body, float d)
{
    EditRotation(body, [&](Vec3& a) { a.y += d; });
}
void AddRotationZ(RigidBody& body, float d)
{
    EditRotation(body, [&](Vec3& a) { a.z += d; });
}
// One orientation has several Euler triples, so the result may differ from the angles last set.
Vec3 GetRotation(const RigidBody& body)
{
    return Engine::ToEuler(body.Rotation());
}
float GetRotationX(const RigidBody& body)
{
    return GetRotation(body).x;
}
float GetRotationY(const RigidBody& body)
{
    return GetRotation(body).y;
}
float GetRotationZ(const RigidBody& body)
{
    return GetRotation(body).z;
}

} // namespace Plugins::Corvix::Extensions

/*
 * Edits an entity's pose, mostly one or two components at a time. World edits go through the
 * helpers shared with rigid bodies; local position, scale and local rotation have their own
 * helpers here, because the shared ones use only the world accessors. A helper reads the value,
 * lets a lambda change the named components and writes the whole value back once. Functions that
 * set a complete value skip the read. No state is kept between calls, so relative edits and
 * one-ended lerps start from whatever the entity holds at that moment.
 */
#include "framework/extensions/transform_extensions.h"

#include "framework/extensions/pose_edits.h"

namespace Corvix::Extensions {
namespace {

using Engine::LerpUnclamped;

using PoseEdits::EditPosition;
using PoseEdits::EditRotation;

// Works in the parent's space, so the parent's own position and rotation do not enter the value
// read or written.
template <class Edit>
void EditLocalPosition(Entity& entity, Edit edit)
{
    Vec3 position = entity.LocalPosition();
    edit(position);
    entity.SetLocalPosition(position);
}

// Edits the local scale, so under a scaled parent the size in the world can differ from the value
// set.
template <class Edit>
void EditScale(Entity& entity, Edit edit)
{
    Vec3 scale = entity.LocalScale();
    edit(scale);
    entity.SetLocalScale(scale);
}

// Goes through GetLocalRotation and SetLocalRotation, so the conversion to and from Euler degrees
// stays in those two functions.
template <class Edit>
void EditLocalRotation(Entity& entity, Edit edit)
{
    Vec3 angles = GetLocalRotation(entity);
    edit(angles);
    SetLocalRotation(entity, angles);
}

} // namespace

// Under a rotated parent, a step along world x can change several local components, so the edit
// has to start from the world position and not from the local one.
void SetX(Entity& entity, float x)
{
    EditPosition(entity, [&](Vec3& p) { p.x = x; });
}
void SetY(Entity& entity, float y)
{
    EditPosition(entity, [&](Vec3& p) { p.y = y; });
}
void SetZ(Entity& entity, float z)
{
    EditPosition(entity, [&](Vec3& p) { p.z = z; });
}
// Both axes change in a single write, so the entity never holds the new x with the old y, as it
// would between two single-axis calls.
void SetXY(Entity& entity, float x, float y)
{
    EditPosition(entity, [&](Vec3& p) { p.x = x, p.y = y; });
}
void SetXZ(Entity& entity, float x, float z)
{
    EditPosition(entity, [&](Vec3& p) { p.x = x, p.z = z; });
}
void SetLocalX(Entity& entity, float x)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x = x; });
}
void SetLocalY(Entity& entity, float y)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.y = y; });
}
void SetLocalZ(Entity& entity, float z)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.z = z; });
}
void SetLocalXY(Entity& entity, float x, float y)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x = x, p.y = y; });
}
void SetLocalXZ(Entity& entity, float x, float z)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x = x, p.z = z; });
}
// Counts from the position at the time of the call, so repeats add up: from x 2, two calls with d
// 3 end at 8.
void AddX(Entity& entity, float d)
{
    EditPosition(entity, [&](Vec3& p) { p.x += d; });
}
void AddY(Entity& entity, float d)
{
    EditPosition(entity, [&](Vec3& p) { p.y += d; });
}
void AddZ(Entity& entity, float d)
{
    EditPosition(entity, [&](Vec3& p) { p.z += d; });
}
void AddXY(Entity& entity, float dx, float dy)
{
    EditPosition(entity, [&](Vec3& p) { p.x += dx, p.y += dy; });
}
// Moves along the parent's axes; the entity's own rotation plays no part.
void AddLocalX(Entity& entity, float d)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x += d; });
}
void AddLocalY(Entity& entity, float d)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.y += d; });
}
void AddLocalZ(Entity& entity, float d)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.z += d; });
}
void AddLocalXY(Entity& entity, float dx, float dy)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x += dx, p.y += dy; });
}

// The value is repeated on all three axes, so 2 gives (2, 2, 2) and any earlier difference between
// the axes is lost.
void SetScale(Entity& entity, float value)
{
    entity.SetLocalScale(Vec3(value));
}
void SetScale(Entity& entity, float x, float y, float z)
{
    entity.SetLocalScale({x, y, z});
}
void SetScaleX(Entity& entity, float x)
{
    EditScale(entity, [&](Vec3& s) { s.x = x; });
}
void SetScaleY(Entity& entity, float y)
{
    EditScale(entity, [&](Vec3& s) { s.y = y; });
}
void SetScaleZ(Entity& entity, float z)
{
    EditScale(entity, [&](Vec3& s) { s.z = z; });
}
void SetScaleXY(Entity& entity, float x, float y)
{
    EditScale(entity, [&](Vec3& s) { s.x = x, s.y = y; });
}

void SetRotation(Entity& entity, Vec3 angles)
{
    entity.SetRotation(Engine::FromEuler(angles));
}
void SetRotation(Entity& entity, float x, float y, float z)
{
    SetRotation(entity, Vec3(x, y, z));
}
// The other two angles are those read back from the current orientation. One orientation has
// several Euler triples, so they may differ from angles set earlier, and setting the axes one by
// one need not give the same result as one SetRotation call.
void SetRotationX(Entity& entity, float x)
{
    EditRotation(entity, [&](Vec3& a) { a.x = x; });
}
void SetRotationY(Entity& entity, float y)
{
    EditRotation(entity, [&](Vec3& a) { a.y = y; });
}
void SetRotationZ(Entity& entity, float z)
{
    EditRotation(entity, [&](Vec3& a) { a.z = z; });
}
void SetRotationXY(Entity& entity, float x, float y)
{
    EditRotation(entity, [&](Vec3& a) { a.x = x, a.y = y; });
}
// An angle read as 350 with d 20 is written as 370, the same orientation as 10, so no wrapping is
// needed before the write.
void AddRotationX(Entity& entity, float d)
{
    EditRotation(entity, [&](Vec3& a) { a.x += d; });
}
void AddRotationY(Entity& entity, float d)
{
    EditRotation(entity, [&](Vec3& a) { a.y += d; });
}
void AddRotationZ(Entity& entity, float d)
{
    EditRotation(entity, [&](Vec3& a) { a.z += d; });
}
Vec3 GetRotation(const Entity& entity)
{
    return Engine::ToEuler(entity.Rotation());
}
// Converts the whole rotation to return one component; a caller that needs several angles can call
// GetRotation once.
float GetRotationX(const Entity& entity)
{
    return GetRotation(entity).x;
}
float GetRotationY(const Entity& entity)
{
    return GetRotation(entity).y;
}
float GetRotationZ(const Entity& entity)
{
    return GetRotation(entity).z;
}

void SetLocalRotation(Entity& entity, Vec3 angles)
{
    entity.SetLocalRotation(Engine::FromEuler(angles));
}
void SetLocalRotation(Entity& entity, float x, float y, float z)
{
    SetLocalRotation(entity, Vec3(x, y, z));
}
void SetLocalRotationX(Entity& entity, float x)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.x = x; });
}
void SetLocalRotationY(Entity& entity, float y)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.y = y; });
}
void SetLocalRotationZ(Entity& entity, float z)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.z = z; });
}
void SetLocalRotationXY(Entity& entity, float x, float y)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.x = x, a.y = y; });
}
// The angles are relative to the parent, so turning the parent does not change the starting value.
void AddLocalRotationX(Entity& entity, float d)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.x += d; });
}
void AddLocalRotationY(Entity& entity, float d)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.y += d; });
}
void AddLocalRotationZ(Entity& entity, float d)
{
    EditLocalRotation(entity, [&](Vec3& a) { a.z += d; });
}
Vec3 GetLocalRotation(const Entity& entity)
{
    return Engine::ToEuler(entity.LocalRotation());
}
float GetLocalRotationX(const Entity& entity)
{
    return GetLocalRotation(entity).x;
}
float GetLocalRotationY(const Entity& entity)
{
    return GetLocalRotation(entity).y;
}
float GetLocalRotationZ(const Entity& entity)
{
    return GetLocalRotation(entity).z;
}

// Starts from the current x, so repeated calls with the same t take ever smaller steps: from 2
// toward 10 with t 0.25, the first call gives 4 and the second 5.5.
void LerpToX(Entity& entity, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.x = LerpUnclamped(p.x, end, t); });
}
void LerpToY(Entity& entity, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.y = LerpUnclamped(p.y, end, t); });
}
void LerpToZ(Entity& entity, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.z = LerpUnclamped(p.z, end, t); });
}
void LerpFromToX(Entity& entity, float start, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.x = LerpUnclamped(start, end, t); });
}
void LerpFromToY(Entity& entity, float start, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.y = LerpUnclamped(start, end, t); });
}
void LerpFromToZ(Entity& entity, float start, float end, float t)
{
    EditPosition(entity, [&](Vec3& p) { p.z = LerpUnclamped(start, end, t); });
}
void LerpToLocalX(Entity& entity, float end, float t)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x = LerpUnclamped(p.x, end, t); });
}
void LerpToLocalY(Entity& entity, float end, float t)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.y = LerpUnclamped(p.y, end, t); });
}
void LerpToLocalZ(Entity& entity, float end, float t)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.z = LerpUnclamped(p.z, end, t); });
}
void LerpFromToLocalX(Entity& entity, float start, float end, float t)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.x = LerpUnclamped(start, end, t); });
}
void LerpFromToLocalY(Entity& entity, float start, float end, float t)
{
    EditLocalPosition(entity, [&](Vec3& p) { p.y = LerpUnclamped(start, end, t); });
}
// Blends all three axes from the current local position; the overload with two vectors blends
// between fixed ends instead.
void LerpLocalPosition(Entity& entity, Vec3 target, float t)
{
    entity.SetLocalPosition(LerpUnclamped(entity.LocalPosition(), target, t));
}
void LerpLocalPosition(Entity& entity, Vec3 from, Vec3 to, float t)
{
    entity.SetLocalPosition(LerpUnclamped(from, to, t));
}
void LerpScaleVector(Entity& entity, Vec3 target, float t)
{
    entity.SetLocalScale(LerpUnclamped(entity.LocalScale(), target, t));
}
// Here x and y are the target scales and t the progress; z keeps its value, unlike in
// LerpScaleVector.
void LerpScaleXY(Entity& entity, float x, float y, float t)
{
    EditScale(entity, [&](Vec3& s) { s.x = LerpUnclamped(s.x, x, t), s.y = LerpUnclamped(s.y, y, t); });
}

} // namespace Corvix::Extensions

/*
 * Offers free functions that read and change an entity's pose by component, so callers need no
 * read-change-write of their own. Set replaces a component, Add shifts the one held now, LerpTo
 * blends from the one held now, and LerpFromTo blends between two given values. Two-axis forms
 * leave the third axis as it was. Rotation functions convert to or from Euler degrees on each
 * call, so angles set and then read may come back as another triple for the same orientation.
 */
#pragma once

#include "engine/scene/entity.h"

/// One-axis setters, adders, lerps and Euler-angle access on an entity's pose. "Position" is the world
/// position, "local" the position relative to the parent, and "scale" always the local scale. Angles
/// are Euler degrees as the engine reads them back (each in 0..360). Lerps are unclamped.
namespace Corvix::Extensions {

using Engine::Entity;
using Engine::Vec3;

// Changes the entity in place, unlike the vector helper of the same name, which returns a changed
// copy.
void SetX(Entity& entity, float x);
void SetY(Entity& entity, float y);
void SetZ(Entity& entity, float z);
void SetXY(Entity& entity, float x, float y);
void SetXZ(Entity& entity, float x, float z);
void SetLocalX(Entity& entity, float x);
void SetLocalY(Entity& entity, float y);
void SetLocalZ(Entity& entity, float z);
void SetLocalXY(Entity& entity, float x, float y);
void SetLocalXZ(Entity& entity, float x, float z);
void AddX(Entity& entity, float d);
void AddY(Entity& entity, float d);
void AddZ(Entity& entity, float d);
void AddXY(Entity& entity, float dx, float dy);
void AddLocalX(Entity& entity, float d);
void AddLocalY(Entity& entity, float d);
void AddLocalZ(Entity& entity, float d);
void AddLocalXY(Entity& entity, float dx, float dy);

void SetScale(Entity& entity, float value);
void SetScale(Entity& entity, float x, float y, float z);
void SetScaleX(Entity& entity, float x);
void SetScaleY(Entity& entity, float y);
void SetScaleZ(Entity& entity, float z);
void SetScaleXY(Entity& entity, float x, float y);

// Angles may lie outside 0..360 on the way in: 370 and 10 give the same orientation.
void SetRotation(Entity& entity, Vec3 angles);
void SetRotation(Entity& entity, float x, float y, float z);
void SetRotationX(Entity& entity, float x);
void SetRotationY(Entity& entity, float y);
void SetRotationZ(Entity& entity, float z);
void SetRotationXY(Entity& entity, float x, float y);
// Adds to one Euler angle, which in general is not a turn about the world x axis, because the y
// angle is applied after x.
void AddRotationX(Entity& entity, float d);
void AddRotationY(Entity& entity, float d);
void AddRotationZ(Entity& entity, float d);
Vec3 GetRotation(const Entity& entity);
float GetRotationX(const Entity& entity);
float GetRotationY(const Entity& entity);
float GetRotationZ(const Entity& entity);

void SetLocalRotation(Entity& entity, Vec3 angles);
void SetLocalRotation(Entity& entity, float x, float y, float z);
void SetLocalRotationX(Entity& entity, float x);
void SetLocalRotationY(Entity& entity, float y);
void SetLocalRotationZ(Entity& entity, float z);
void SetLocalRotationXY(Entity& entity, float x, float y);
void AddLocalRotationX(Entity& entity, float d);
void AddLocalRotationY(Entity& entity, float d);
void AddLocalRotationZ(Entity& entity, float d);
Vec3 GetLocalRotation(const Entity& entity);
float GetLocalRotationX(const Entity& entity);
float GetLocalRotationY(const Entity& entity);
float GetLocalRotationZ(const Entity& entity);

// The t is the share of the remaining distance: 0 stays put, 1 lands on the end and more than 1
// passes it.
void LerpToX(Entity& entity, float end, float t);
void LerpToY(Entity& entity, float end, float t);
void LerpToZ(Entity& entity, float end, float t);
// To animate with a t that grows from 0 to 1, use this form; the start stays fixed between calls.
void LerpFromToX(Entity& entity, float start, float end, float t);
void LerpFromToY(Entity& entity, float start, float end, float t);
void LerpFromToZ(Entity& entity, float start, float end, float t);
void LerpToLocalX(Entity& entity, float end, float t);
void LerpToLocalY(Entity& entity, float end, float t);
void LerpToLocalZ(Entity& entity, float end, float t);
void LerpFromToLocalX(Entity& entity, float start, float end, float t);
void LerpFromToLocalY(Entity& entity, float start, float end, float t);
void LerpLocalPosition(Entity& entity, Vec3 target, float t);
void LerpLocalPosition(Entity& entity, Vec3 from, Vec3 to, float t);
void LerpScaleVector(Entity& entity, Vec3 target, float t);
void LerpScaleXY(Entity& entity, float x, float y, float t);

} // namespace Corvix::Extensions

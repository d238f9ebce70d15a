#pragma once

#include "engine/physics/rigid_body.h"

/// One-axis edits of a body's own pose, the one that the physics step moves, with the meanings of the
/// entity helpers of the same names. Angles are Euler degrees as the engine reads them back.
namespace Plugins::Corvix::Extensions {

using Engine::RigidBody;
using Engine::Vec3;

void SetX(RigidBody& body, float x);
void SetY(RigidBody& body, float y);
void SetZ(RigidBody& body, float z);
void SetXY(RigidBody& body, float x, float y);
void SetXZ(RigidBody& body, float x, float z);
void AddX(RigidBody& body, float d);
void AddY(RigidBody& body, float d);
void AddZ(RigidBody& body, float d);
void AddXY(RigidBody& body, float dx, float dy);

void SetRotation(RigidBody& body, Vec3 angles);
void SetRotation(RigidBody& body, float x, float y, float z);
void SetRotationX(RigidBody& body, float x);
void SetRotationY(RigidBody& body, float y);
void SetRotationZ(RigidBody& body, float z);
void SetRotationXY(RigidBody& body, float x, float y);
void AddRotationX(RigidBody& body, float d);
void AddRotationY(RigidBody& body, float d);
void AddRotationZ(RigidBody& body, float d);
Vec3 GetRotation(const RigidBody& body);
float GetRotationX(const RigidBody& body);
float GetRotationY(const RigidBody& body);
float GetRotationZ(const RigidBody& body);

} // namespace Plugins::Corvix::Extensions

/*
 * Passes an entity's activation, moves and shape changes on to the physics world, which does the
 * actual work. While the collider is outside the world, setters only store their values.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

// Counted up before use, so ids start at 1 and follow the order of creation.
uint64_t lastColliderId = 0;

} // namespace

Collider::Collider(Entity& entity, Vec3 center)
    : Component(entity), _center(center), _state(std::make_unique<PhysicsDetail::ColliderState>())
{
    _state->id = ++lastColliderId;
    WatchMoves();
}

// Defined here because the unique_ptr needs the complete ColliderState to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger)
{
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _state->isInWorld)
        PhysicsDetail::World::Get().Rejoin(*this);
}

void Collider::SetCenter(Vec3 center)
{
    if (std::exchange(_center, center) != center)
        ShapeChanged();
}

RigidBody* Collider::Body() const
{
    return _state->body;
}

void Collider::ShapeChanged()
{
    if (_state->isInWorld)
        PhysicsDetail::World::Get().ShapeChanged(*this);
}

void Collider::Activated()
{
    PhysicsDetail::World::Get().Join(*this);
}

void Collider::Deactivated()
{
    if (_state->isInWorld)
        PhysicsDetail::World::Get().Leave(*this);
}

void Collider::Moved()
{
    if (_state->isInWorld)
        PhysicsDetail::World::Get().Moved(*this);
}

} // namespace Engine

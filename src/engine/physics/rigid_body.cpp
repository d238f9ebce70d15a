/*
 * Joins an entity's component life to a Bullet body. Velocities and forces go straight to that
 * body, while changes to its mass, gravity or place in the simulation go through World. The pose
 * is read from and written to the entity; WritePose marks such a write as the body's own move and
 * then reports it to World. Activated and Deactivated join and leave World, and isRunning guards
 * calls such as Reinsert and BodyMoved.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/entity.h"

namespace Engine {

using PhysicsDetail::FromBullet;
using PhysicsDetail::ToBullet;
using PhysicsDetail::World;

namespace {

constexpr float DegreesPerRadian = 57.29577951308232f;

} // namespace

RigidBody::RigidBody(Entity& entity) : Component(entity), _state(std::make_unique<PhysicsDetail::BodyState>())
{
    _state->compound = std::make_unique<btCompoundShape>();
    // Bullet keeps plain pointers to the compound and to this component, so both must stay in
    // place while the body exists. There is no motion state, so a new pose has to be read from the
    // body itself.
    _state->body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(_mass, nullptr, _state->compound.get(), btVector3(0, 0, 0)));
    _state->body->setUserIndex(PhysicsDetail::BodyObject);
    _state->body->setUserPointer(this);
    WatchMoves();
}

// Defaulted here because the header only declares BodyState, and unique_ptr needs the whole type
// to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic)
{
    if (std::exchange(_isKinematic, isKinematic) == isKinematic)
        return;
    btRigidBody& body = *_state->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet works out a kinematic body's velocity from the gap between this transform and the
    // current one. Closing the gap keeps the switch from counting as motion.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    if (!_state->isRunning) {
        return;
    }
    World& world = World::Get();
    world.Reinsert(*this);
    for (Collider* collider : _state->colliders)
        collider->_state->sweptFrom = PhysicsDetail::ColliderTransform(*collider);
}

void RigidBody::SetUseGravity(bool usesGravity)
{
    if (std::exchange(_usesGravity, usesGravity) != usesGravity)
        World::Get().ApplyGravity(*this);
}

void RigidBody::SetMass(float mass)
{
    if (std::exchange(_mass, std::max(mass, 1e-4f)) != _mass)
        World::Get().UpdateMass(*this);
}

void RigidBody::SetDetectCollisions(bool detects)
{
    if (std::exchange(_detectsCollisions, detects) == detects || !_state->isRunning)
        return;
    World& world = World::Get();
    // Contacts end before the body is reinserted. The loop runs over a copy, so it holds even if
    // ending contacts changes the body's collider list.
    if (!detects)
        for (Collider* collider : std::vector(_state->colliders))
            world.EndContacts(*collider);
    world.Reinsert(*this);
}

Vec3 RigidBody::Position() const
{
    return GetEntity().Position();
}

Quat RigidBody::Rotation() const
{
    return GetEntity().Rotation();
}

template <class Write>
void RigidBody::WritePose(Write write)
{
    _state->isWritingPose = true;
    write(GetEntity());
    _state->isWritingPose = false;
    // The entity tells of a later move only once this one has been read.
    GetEntity().WorldMatrix();
    if (_state->isRunning)
        World::Get().BodyMoved(*this);
}

void RigidBody::SetPosition(Vec3 position)
{
    WritePose([position](Entity& entity) { entity.SetPosition(position); });
}

void RigidBody::SetRotation(Quat rotation)
{
    WritePose([rotation](Entity& entity) { entity.SetRotation(rotation); });
}

Vec3 RigidBody::Velocity() const
{
    return FromBullet(_state->body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    _state->body->setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const
{
    return FromBullet(_state->body->getAngularVelocity()) * DegreesPerRadian;
}

void RigidBody::SetAngularVelocity(Vec3 degreesPerSecond)
{
    // Bullet counts in radians: 180 degrees per second becomes about 3.14.
    _state->body->setAngularVelocity(ToBullet(degreesPerSecond / DegreesPerRadian));
    WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (_isKinematic)
        return;
    btRigidBody& body = *_state->body;
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBullet(force)); break;
    // Bullet divides a force by the mass, so multiplying first cancels it: with mass 2, an
    // acceleration of 3 is applied as a force of 6 and still yields 3.
    case ForceMode::Acceleration: body.applyCentralForce(ToBullet(force * _mass)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force)); break;
    }
    WakeUp();
}

bool RigidBody::IsSleeping() const
{
    return !_isKinematic && _state->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep()
{
    if (_isKinematic)
        return;
    // Without this the body would take up its old motion again on waking.
    _state->body->setLinearVelocity(btVector3(0, 0, 0));
    _state->body->setAngularVelocity(btVector3(0, 0, 0));
    _state->body->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp()
{
    if (!_isKinematic)
        _state->body->activate(true);
}

void RigidBody::Activated()
{
    World::Get().Join(*this);
}

void RigidBody::Deactivated()
{
    if (_state->isRunning)
        World::Get().Leave(*this);
}

void RigidBody::Moved()
{
    if (_state->isRunning)
        World::Get().Moved(*this);
}

} // namespace Engine

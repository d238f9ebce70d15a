/*
 * Runs rigid bodies, colliders and trigger contacts on one Bullet world and answers raycasts
 * against it. Changes of pose, scale or shape are not handed over at once: they put the collider
 * or body on a noted list, and Flush brings Bullet up to date before a step or a raycast. A step
 * then simulates, writes moved poses back to the entities, gathers the trigger pairs that overlap
 * or were passed, and sends enter and exit callbacks. Solid colliders on a running body become
 * children of its compound shape; triggers and scenery get a collision object of their own. The
 * lists hold raw pointers, so a collider or body must leave before it dies.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/per_run.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine::PhysicsDetail {
namespace {

// Bullet takes a mass of 0 as immovable, so UpdateMass raises smaller masses of non-kinematic
// bodies to this.
constexpr float LeastMass = 1e-4f;

// Bullet asks this before it caches a pair of overlapping boxes. An accepted pair stays cached, so
// a later change of the rules reaches it once the pair is dropped, as Reinsert does.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const World& world) : _world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        // No part is known at this stage, hence -1. That is enough, because MayMeet looks at body,
        // trigger flag and layer, which are the same for all parts of a body.
        return _world.MayMeet(
            _world.SideOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject), -1),
            _world.SideOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject), -1));
    }

private:
    const World& _world;
};

/// The part of a compound that a query met, where Bullet says.
int PartOf(const btCollisionWorld::LocalShapeInfo* info)
{
    return info ? info->m_triangleIndex : -1;
}

class NearestSolid final : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestSolid(const World& world, uint32_t mask, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), _world(world), _mask(mask)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const Side side = _world.SideOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        // Layer 3 is hit when bit 3 of the mask is set: 0b1000 >> 3 & 1 gives 1. Layers must stay
        // within 0 to 31 for the shift to be defined.
        return !side.isTrigger && (!side.body || side.body->DetectsCollisions()) &&
               (_mask >> side.layer & 1u);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        // Bullet reports a hit here when it is nearer than the closest so far, and the base class
        // then shortens the ray to it. The last collider stored is therefore the nearest one.
        hit = _world.SideOf(*result.m_collisionObject, PartOf(result.m_localShapeInfo)).collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Collider* hit = nullptr;

private:
    const World& _world;
    uint32_t _mask;
};

/// Every trigger pair that a moving collider passes on its way.
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHits(const World& world, Collider& self) : _world(world), _self(world.SideOf(self)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const Side other = _world.SideOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        // Pairs of two solids are left to the simulation. The swept collider does not find itself
        // or others on its body, since MayMeet refuses two sides with the same body.
        return (_self.isTrigger || other.isTrigger) && _world.MayMeet(_self, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override
    {
        if (Collider* other =
                _world.SideOf(*result.m_hitCollisionObject, PartOf(result.m_localShapeInfo)).collider)
            hits.push_back(other);
        // The closest fraction stays at 1, so that the sweep reports everything it passes.
        return 1;
    }

    std::vector<Collider*> hits;

private:
    const World& _world;
    Side _self;
};

bool IsTriggerObject(const btCollisionObject& object)
{
    // The index must be checked before the cast, because a body's object points to a RigidBody. A
    // compound holds solid colliders alone, so a body's object is not a trigger.
    return object.getUserIndex() == ColliderObject &&
           static_cast<Collider*>(object.getUserPointer())->IsTrigger();
}

} // namespace

struct World::Bullet {
    explicit Bullet(const World& world)
        : filter(world), dispatcher(&configuration),
          dynamics(&dispatcher, &broadphase, &solver, &configuration)
    {
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        // Only what moves is brought up to date: scenery at rest costs nothing.
        dynamics.setForceUpdateAllAabbs(false);
        // Gravity set before this world existed was merely stored in World, and takes effect here.
        dynamics.setGravity(ToBullet(world.gravity));
    }

    // The order of these members matters: dynamics keeps pointers to the ones above it, so it must
    // be built last and destroyed first.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
};

World::World()
{
    collidesWith.fill(0xFFFFFFFF);
}

// Defined here because the unique_ptr needs the complete Bullet type to destroy it, and the header
// only declares it.
World::~World() = default;

World& World::Get()
{
    return PerRun<World>();
}

World::Bullet& World::MakeBullet()
{
    // Both Join methods come through here, so a collider in the world or a running body implies
    // that _bullet exists. Code that can run earlier, such as Step and Raycast, tests for null.
    if (!_bullet)
        _bullet = std::make_unique<Bullet>(*this);
    return *_bullet;
}

// Sides and rules

Side World::SideOf(Collider& collider) const
{
    return {&collider, collider._state->body, collider.IsTrigger(), collider.GetEntity().Layer()};
}

Side World::SideOf(const btCollisionObject& object, int part) const
{
    if (object.getUserIndex() == ColliderObject)
        return SideOf(*static_cast<Collider*>(object.getUserPointer()));
    auto& body = *static_cast<RigidBody*>(object.getUserPointer());
    const auto& parts = body._state->parts;
    // The compound's child index is also the index into parts. With three parts, 2 gives the
    // third, while -1 or 3 falls back to the first; a body without parts gives null, which callers
    // must expect.
    Collider* collider = part >= 0 && part < static_cast<int>(parts.size()) ? parts[part]
                         : parts.empty()                                    ? nullptr
                                                                            : parts.front();
    return {collider, &body, false, body.GetEntity().Layer()};
}

bool World::MayMeet(const Side& a, const Side& b) const
{
    const auto detects = [](const Side& side) { return !side.body || side.body->DetectsCollisions(); };
    const auto isDynamic = [](const Side& side) { return side.body && !side.body->IsKinematic(); };
    // Colliders carried by the same body do not meet each other, and a body that has detection
    // switched off meets nothing.
    if (!detects(a) || !detects(b) || (a.body && a.body == b.body))
        return false;
    // Only the row of a is read, so the answer is the same for both orders just when the table is
    // symmetric.
    if (!(collidesWith[a.layer] >> b.layer & 1u))
        return false;
    // A trigger needs a body on either side, and a kinematic one will do. Two solids need a
    // dynamic body, so a kinematic platform and scenery make no pair.
    if (a.isTrigger || b.isTrigger)
        return a.body || b.body;
    return isDynamic(a) || isDynamic(b);
}

bool World::TakesPart(Collider& collider) const
{
    // Asked again around callbacks, since a callback may switch off or remove either collider.
    const RigidBody* body = collider._state->body;
    return collider._state->isInWorld && collider.IsOn() && collider.GetEntity().IsActiveInHierarchy() &&
           (!body || body->DetectsCollisions());
}

// Colliders

void World::Join(Collider& collider)
{
    auto& state = *collider._state;
    if (state.isInWorld)
        return;
    MakeBullet();
    state.isInWorld = true;
    Entity& entity = collider.GetEntity();
    const Vec3 scale = AbsoluteScale(entity);
    state.shape = collider.MakeShape(scale);
    state.shapeScale = scale;

    RigidBody* body = entity.Get<RigidBody>();
    const bool isConvex = state.shape && state.shape->isConvex;
    // A solid rides on the body only with a convex shape; otherwise it stays scenery beside the
    // body. A trigger may ride with a shape of either kind. A solid without a shape gets no body,
    // so a part joins with a shape in hand.
    state.body = body && body->_state->isRunning && (collider.IsTrigger() || isConvex) ? body : nullptr;
    state.isPart = state.body && !collider.IsTrigger();
    // Without this the first sweep would start from the origin or from where the collider was when
    // it last left.
    state.sweptFrom = ColliderTransform(collider);
    state.hasJumped = false;
    entity.WorldMatrix();

    if (state.body)
        state.body->_state->colliders.push_back(&collider);
    if (state.isPart) {
        state.body->_state->parts.push_back(&collider);
        RebuildParts(*state.body, AbsoluteScale(state.body->GetEntity()));
    } else {
        AddObject(collider);
    }
}

void World::Leave(Collider& collider)
{
    auto& state = *collider._state;
    if (!state.isInWorld)
        return;
    // Cleared first, so that TakesPart is already false for this collider when EndContacts runs
    // callbacks, and a nested Leave returns at once.
    state.isInWorld = false;
    if (std::exchange(state.isNoted, false))
        std::erase(_notedColliders, &collider);
    if (RigidBody* body = std::exchange(state.body, nullptr)) {
        std::erase(body->_state->colliders, &collider);
        if (std::erase(body->_state->parts, &collider) > 0)
            RebuildParts(*body, AbsoluteScale(body->GetEntity()));
    }
    RemoveObject(collider);
    state.isPart = false;
    // Comes last, so that callbacks find the collider fully out of Bullet and off its body's
    // lists.
    EndContacts(collider);
}

void World::Rejoin(Collider& collider)
{
    // Leaving ends the contacts, so another collider that still overlaps hears an exit now and an
    // enter after the next step. Join then decides afresh whether the collider rides on a body.
    Leave(collider);
    if (collider.IsOn() && collider.GetEntity().IsActiveInHierarchy())
        Join(collider);
}

void World::AddObject(Collider& collider)
{
    auto& state = *collider._state;
    // A part is represented by its body's compound; an object of its own would make it collide
    // twice.
    if (!state.shape || state.isPart)
        return;
    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserIndex(ColliderObject);
        state.object->setUserPointer(&collider);
    }
    btCollisionObject& object = *state.object;
    // The object is kept when the collider leaves and is used again on the next join, so flags
    // from its earlier role have to be cleared.
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Parts have returned above, so a collider with a body here is a trigger that follows it, and
    // one without is scenery.
    flags |= state.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still records contact points for such an object but does not push anything apart;
    // FindContacts reads those points.
    if (collider.IsTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setCollisionShape(state.shape->shape.get());
    object.setWorldTransform(ColliderTransform(collider));
    // The filter groups do not decide pairs here, because Bullet asks the PairFilter callback
    // instead.
    _bullet->dynamics.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter);
    // Scenery sleeps, so that it is never looked at until something comes near.
    object.forceActivationState(state.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void World::RemoveObject(Collider& collider)
{
    // The broadphase handle tells whether the object is in Bullet's world, so a collider without
    // an object, or one already removed, is passed over.
    if (auto& object = collider._state->object; object && object->getBroadphaseHandle())
        _bullet->dynamics.removeCollisionObject(object.get());
}

void World::ReplaceShape(Collider& collider, Vec3 scale)
{
    auto& state = *collider._state;
    // The object must go first: it refers to the old shape, which the next line destroys.
    RemoveObject(collider);
    state.shape = collider.MakeShape(scale);
    state.shapeScale = scale;
    AddObject(collider);
}

void World::ShapeChanged(Collider& collider)
{
    auto& state = *collider._state;
    // NaN differs from every scale, so the next Sync sees a change and makes the shape again. For
    // a part, the body's scale is spoilt too, which triggers RebuildParts; siblings keep their
    // shapes, as theirs still match.
    state.shapeScale = Vec3(std::numeric_limits<float>::quiet_NaN());
    if (state.isPart) {
        state.body->_state->partsScale = state.shapeScale;
        Note(*state.body);
    } else {
        Note(collider);
    }
}

void World::Moved(Collider& collider)
{
    auto& state = *collider._state;
    if (!state.isInWorld || state.isPart)
        return;
    // A move that the body did not write itself counts as a jump. Setting an entity from x = 0 to
    // x = 100 restarts the sweep at 100, so triggers in between are not reported.
    if (!(state.body && state.body->_state->isWritingPose))
        state.hasJumped = true;
    Note(collider);
}

void World::Note(Collider& collider)
{
    // The flag keeps the collider on the list once, however often it changes before the next
    // Flush.
    if (!std::exchange(collider._state->isNoted, true))
        _notedColliders.push_back(&collider);
}

void World::Sync(Collider& collider)
{
    auto& state = *collider._state;
    if (!state.isInWorld || state.isPart)
        return;
    if (const Vec3 scale = AbsoluteScale(collider.GetEntity()); scale != state.shapeScale)
        ReplaceShape(collider, scale);
    const btTransform pose = ColliderTransform(collider);
    if (state.object && state.object->getBroadphaseHandle()) {
        state.object->setWorldTransform(pose);
        // Bullet is told not to refresh the boxes of resting objects, so a moved one has to be
        // refreshed by hand or it would be looked for in its old place.
        _bullet->dynamics.updateSingleAabb(state.object.get());
    }
    if (std::exchange(state.hasJumped, false))
        state.sweptFrom = pose;
}

// Bodies

void World::Join(RigidBody& body)
{
    auto& state = *body._state;
    if (state.isRunning)
        return;
    MakeBullet();
    // Must be set before the colliders rejoin, because Join(Collider&) attaches them only to a
    // running body.
    state.isRunning = true;
    state.hasJumped = true;
    _bodies.push_back(&body);
    body.GetEntity().WorldMatrix();
    // The entity's colliders that took part without it now ride on it.
    for (size_t i = 0; i < body.GetEntity().Components().size(); ++i)
        if (auto* collider = dynamic_cast<Collider*>(body.GetEntity().Components()[i].get());
            collider && collider->_state->isInWorld)
            Rejoin(*collider);
    Note(body);
}

void World::Leave(RigidBody& body)
{
    auto& state = *body._state;
    if (!state.isRunning)
        return;
    // Cleared before the colliders rejoin, so that they come back as scenery or lone triggers. The
    // loop below walks a copy of the list, since Rejoin erases from the original.
    state.isRunning = false;
    if (std::exchange(state.isNoted, false))
        std::erase(_notedBodies, &body);
    std::erase(_bodies, &body);
    RemoveBody(body);
    // Colliders that stay go on alone; those leaving with the entity leave by themselves.
    for (Collider* collider : std::vector(state.colliders))
        if (collider->IsOn() && collider->GetEntity().IsActiveInHierarchy())
            Rejoin(*collider);
}

void World::Configure(RigidBody& body)
{
    btRigidBody& bullet = *body._state->body;
    int flags = bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.IsKinematic())
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bullet.setCollisionFlags(flags);
    // Mass comes before gravity, because Bullet turns the acceleration into a force with the mass
    // it has at that moment.
    UpdateMass(body);
    ApplyGravity(body);
}

void World::InsertBody(RigidBody& body)
{
    auto& state = *body._state;
    if (state.isInBullet)
        return;
    // Bullet sorts a body as static or moving when it is added, so mass and kinematic flag must be
    // set by then. A change between kinematic and dynamic therefore needs Reinsert.
    Configure(body);
    const btTransform pose = EntityTransform(body.GetEntity());
    state.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the distance between these two poses. Equal
    // poses mean that it starts at rest.
    state.body->setInterpolationWorldTransform(pose);
    _bullet->dynamics.addRigidBody(state.body.get());
    state.body->forceActivationState(body.IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    state.isInBullet = true;
}

void World::RemoveBody(RigidBody& body)
{
    if (std::exchange(body._state->isInBullet, false))
        _bullet->dynamics.removeRigidBody(body._state->body.get());
}

void World::Reinsert(RigidBody& body)
{
    if (body._state->isInBullet) {
        RemoveBody(body);
        InsertBody(body);
    }
    // This touches only colliders with their own object: parts have none to remove, and AddObject
    // turns them away.
    for (Collider* collider : body._state->colliders) {
        RemoveObject(*collider);
        AddObject(*collider);
    }
}

void World::RebuildParts(RigidBody& body, Vec3 scale)
{
    auto& state = *body._state;
    btCompoundShape& compound = *state.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Children are added in the order of parts, so child i is parts[i]. SideOf relies on this to
    // name the collider that was touched.
    for (Collider* part : state.parts) {
        auto& partState = *part->_state;
        if (partState.shapeScale != scale) {
            partState.shape = part->MakeShape(scale);
            partState.shapeScale = scale;
        }
        // Parts sit on the body's own entity, so they differ from it by their centre alone and
        // need no rotation. A centre of (0, 1, 0) at scale 2 lands at (0, 2, 0).
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part->Center() * scale)),
                               partState.shape->shape.get());
    }
    compound.recalculateLocalAabb();
    state.partsScale = scale;
    UpdateMass(body);

    if (state.parts.empty()) {
        RemoveBody(body);
    } else if (!state.isInBullet) {
        // While a body leaves, its colliders go one by one and each rebuilds the compound. Without
        // this test, the parts still left would put the body back into Bullet.
        if (state.isRunning)
            InsertBody(body);
    } else {
        // Cached pairs still refer to the old children. Dropping them makes Bullet find contacts
        // anew, with child indices that match parts.
        _bullet->dynamics.getPairCache()->cleanProxyFromPairs(state.body->getBroadphaseHandle(),
                                                              &_bullet->dispatcher);
        _bullet->dynamics.updateSingleAabb(state.body.get());
    }
}

void World::UpdateMass(RigidBody& body)
{
    btRigidBody& bullet = *body._state->body;
    if (body.IsKinematic()) {
        bullet.setMassProps(0, btVector3(0, 0, 0));
    } else {
        const float mass = std::max(body.Mass(), LeastMass);
        btVector3 inertia(0, 0, 0);
        // With no children there is no extent to compute from. The inertia stays zero, which
        // Bullet takes as a body that does not turn.
        if (body._state->compound->getNumChildShapes() > 0)
            body._state->compound->calculateLocalInertia(mass, inertia);
        bullet.setMassProps(mass, inertia);
    }
    // The world-space tensor is derived from the local inertia just set and the body's rotation,
    // so it must follow setMassProps.
    bullet.updateInertiaTensor();
}

void World::ApplyGravity(RigidBody& body)
{
    btRigidBody& bullet = *body._state->body;
    const bool falls = body.UsesGravity() && !body.IsKinematic();
    // The flag keeps Bullet from giving the world's gravity to a body that should not fall, both
    // on insertion and when world gravity changes.
    bullet.setFlags(falls ? bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet.setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
}

void World::Moved(RigidBody& body)
{
    auto& state = *body._state;
    // Poses that WriteBack copies from Bullet must not be noted, or the next Flush would send them
    // back and wake the body.
    if (!state.isRunning || state.isSimulating)
        return;
    if (!state.isWritingPose)
        state.hasJumped = true;
    Note(body);
}

void World::BodyMoved(RigidBody& body)
{
    if (!body._state->isRunning)
        return;
    Note(body);
    // Parts move with the compound; the body's triggers have their own objects and must be synced
    // separately.
    for (Collider* collider : body._state->colliders)
        if (!collider->_state->isPart)
            Note(*collider);
}

void World::Note(RigidBody& body)
{
    if (!std::exchange(body._state->isNoted, true))
        _notedBodies.push_back(&body);
}

void World::Sync(RigidBody& body)
{
    auto& state = *body._state;
    if (!state.isRunning)
        return;
    if (const Vec3 scale = AbsoluteScale(body.GetEntity()); scale != state.partsScale)
        RebuildParts(body, scale);
    const btTransform pose = EntityTransform(body.GetEntity());
    btRigidBody& bullet = *state.body;
    bullet.setWorldTransform(pose);
    const bool hasJumped = std::exchange(state.hasJumped, false);
    // A kinematic body that moved without jumping keeps its old interpolation pose, so Bullet sees
    // a velocity and pushes what it meets: 0.1 units in a step of 0.02 seconds is 5 units per
    // second. After a jump both poses are equal, and nothing is flung away.
    if (!body.IsKinematic() || hasJumped)
        bullet.setInterpolationWorldTransform(pose);
    if (hasJumped)
        for (Collider* part : state.parts)
            part->_state->sweptFrom = ColliderTransform(*part);
    if (state.isInBullet) {
        // A sleeping body would otherwise hang where it was put. Kinematic bodies need no waking,
        // as their deactivation is disabled.
        if (!body.IsKinematic())
            bullet.activate(true);
        _bullet->dynamics.updateSingleAabb(&bullet);
    }
}

// The step

void World::SetGravity(Vec3 value)
{
    gravity = value;
    if (!_bullet)
        return;
    _bullet->dynamics.setGravity(ToBullet(gravity));
    // Bullet passes the new value on to active bodies in its world. This loop also reaches
    // sleeping ones and those without parts.
    for (RigidBody* body : _bodies)
        ApplyGravity(*body);
}

void World::Flush()
{
    // The list is emptied before the loop, so a Note made while syncing goes onto a fresh list and
    // does not disturb the iteration.
    for (RigidBody* body : std::exchange(_notedBodies, {})) {
        body->_state->isNoted = false;
        Sync(*body);
    }
    for (Collider* collider : std::exchange(_notedColliders, {})) {
        collider->_state->isNoted = false;
        Sync(*collider);
    }
}

void World::Step(float seconds)
{
    if (!_bullet)
        return;
    Flush();
    // With 0 substeps Bullet makes one step of exactly this length instead of dividing it into
    // fixed ones, so the caller decides how even the steps are.
    _bullet->dynamics.stepSimulation(seconds, 0);
    WriteBack();
    FindContacts();
    // Callbacks may add or remove colliders and bodies, so they run after the loops over _bodies
    // and Bullet's contacts have ended.
    SendContacts();
}

void World::WriteBack()
{
    for (RigidBody* body : _bodies) {
        auto& state = *body->_state;
        if (!state.isInBullet || body->IsKinematic() || !state.body->isActive())
            continue;
        const btTransform& pose = state.body->getWorldTransform();
        Entity& entity = body->GetEntity();
        // While these are set, Moved ignores the body, and a trigger riding on it is noted without
        // being marked as jumped.
        state.isSimulating = state.isWritingPose = true;
        entity.SetPosition(FromBullet(pose.getOrigin()));
        entity.SetRotation(FromBullet(pose.getRotation()));
        state.isSimulating = state.isWritingPose = false;
        entity.WorldMatrix();
    }
}

// Trigger contacts

void World::FindContacts()
{
    _found.clear();
    _foundKeys.clear();
    btCollisionDispatcher& dispatcher = _bullet->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& first = *manifold.getBody0();
        const btCollisionObject& second = *manifold.getBody1();
        if (!IsTriggerObject(first) && !IsTriggerObject(second))
            continue;
        // A compound may touch with several of its parts; a single shape needs only one point.
        const bool hasParts = first.getUserIndex() == BodyObject || second.getUserIndex() == BodyObject;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points where the shapes are close but still apart; a gap of 0.01
            // is not a touch.
            if (point.getDistance() > 0)
                continue;
            const Side a = SideOf(first, point.m_index0);
            const Side b = SideOf(second, point.m_index1);
            if (a.collider && b.collider)
                AddFound(*a.collider, *b.collider, true);
            if (!hasParts)
                break;
        }
    }
    // Contact points show only what overlaps at the end of the step. The sweep adds triggers that
    // a fast kinematic body went through in between.
    for (RigidBody* body : _bodies)
        for (Collider* collider : body->_state->colliders)
            Sweep(*collider);
}

void World::Sweep(Collider& collider)
{
    auto& state = *collider._state;
    const btTransform from = state.sweptFrom;
    const btTransform to = ColliderTransform(collider);
    // Updated even when no sweep follows, so that a body made kinematic later does not sweep from
    // a stale pose.
    state.sweptFrom = to;
    if (!state.body || !state.body->IsKinematic() || !state.shape || !state.shape->isConvex ||
        !TakesPart(collider))
        return;
    if (from.getOrigin() == to.getOrigin() && from.getRotation() == to.getRotation())
        return;
    SweepHits sweep(*this, collider);
    _bullet->dynamics.convexSweepTest(static_cast<const btConvexShape*>(state.shape->shape.get()), from, to,
                                      sweep);
    for (Collider* other : sweep.hits)
        AddFound(collider, *other, false);
}

void World::AddFound(Collider& first, Collider& second, bool isAtEnd)
{
    const Side a = SideOf(first);
    const Side b = SideOf(second);
    if (&first == &second || !(a.isTrigger || b.isTrigger) || !MayMeet(a, b) || !TakesPart(first) ||
        !TakesPart(second))
        return;
    // The trigger comes first; of two triggers, the older.
    const bool isSwapped = a.isTrigger != b.isTrigger ? !a.isTrigger : first._state->id > second._state->id;
    Collider& x = isSwapped ? second : first;
    Collider& y = isSwapped ? first : second;
    // The fixed order gives a pair the same key whichever side was found first. Trigger 7 and
    // solid 3 give {7, 3}; triggers 7 and 3 give {3, 7}.
    const PairKey key{x._state->id, y._state->id};
    if (const auto [found, isNew] = _foundKeys.try_emplace(key, isAtEnd); !isNew) {
        // A pair may be found by contact points and by a sweep. Overlap at the end wins over mere
        // passing, whichever is added first.
        found->second = found->second || isAtEnd;
        return;
    }
    _found.push_back({&x, &y, key, isAtEnd});
}

std::vector<World::Contact>::iterator World::FindContact(const PairKey& key)
{
    return std::find_if(_contacts.begin(), _contacts.end(),
                        [&key](const Contact& contact) { return contact.key == key; });
}

void World::SendContacts()
{
    struct Begun {
        Collider* a;
        Collider* b;
        Weak<Collider> aLife;
        Weak<Collider> bLife;
        PairKey key;
        bool lasts;
        bool aHeard = false;
        bool bHeard = false;
    };
    struct Ended {
        Contact contact;
        Weak<Collider> aLife;
        Weak<Collider> bLife;
    };

    std::unordered_set<PairKey, PairHash> wereIn;
    std::vector<Contact> kept;
    std::vector<Ended> ended;
    for (const Contact& contact : _contacts) {
        wereIn.insert(contact.key);
        // A pair that was in contact and is now merely swept through has ended. Being in wereIn as
        // well, it does not begin again in this step.
        if (const auto found = _foundKeys.find(contact.key); found != _foundKeys.end() && found->second)
            kept.push_back(contact);
        else
            ended.push_back({contact, contact.a, contact.b});
    }
    std::vector<Begun> begun;
    for (const Found& found : _found) {
        if (wereIn.contains(found.key))
            continue;
        // Read from the map, as the flag in _found stays as it was when the pair was first added.
        const bool lasts = _foundKeys.at(found.key);
        begun.push_back({found.a, found.b, found.a, found.b, found.key, lasts});
        if (lasts)
            kept.push_back({found.a, found.b, found.key});
    }
    // Stored before the first callback, because a callback that removes a collider makes
    // EndContacts edit this list.
    _contacts = std::move(kept);

    // Whatever a callback does, a side hears of a contact only while both take part, and hears its end
    // only if it heard its beginning.
    const auto isAlive = [this](Collider* collider, const Weak<Collider>& life) {
        // The weak handle is tested first, since TakesPart reads the collider, which a callback
        // may have destroyed.
        return life && TakesPart(*collider);
    };
    const auto hear = [this](Begun& entry, bool isFirst) {
        if (entry.lasts) {
            // Looked up each time, as callbacks can change the list. If the contact is gone, it
            // has ended and no enter is sent. The flag is set before sending, so that a contact
            // ended inside the enter callback still brings its exit.
            const auto contact = FindContact(entry.key);
            if (contact == _contacts.end())
                return false;
            (isFirst ? contact->aHeard : contact->bHeard) = true;
        }
        (isFirst ? entry.aHeard : entry.bHeard) = true;
        return true;
    };
    for (Begun& entry : begun) {
        if (!isAlive(entry.a, entry.aLife) || !isAlive(entry.b, entry.bLife) || !hear(entry, true))
            continue;
        ComponentLoop::SendTriggerEntered(entry.a->GetEntity(), *entry.b);
        // Checked again because the first side's callback may have removed or switched off either
        // one.
        if (!isAlive(entry.a, entry.aLife) || !isAlive(entry.b, entry.bLife) || !hear(entry, false))
            continue;
        ComponentLoop::SendTriggerEntered(entry.b->GetEntity(), *entry.a);
    }
    const auto exit = [&](Collider* side, const Weak<Collider>& life, bool heard, Collider* other) {
        if (heard && isAlive(side, life))
            ComponentLoop::SendTriggerExited(side->GetEntity(), *other);
    };
    for (Ended& entry : ended) {
        exit(entry.contact.a, entry.aLife, entry.contact.aHeard, entry.contact.b);
        exit(entry.contact.b, entry.bLife, entry.contact.bHeard, entry.contact.a);
    }
    // What was passed through within the step is left in it too.
    for (Begun& entry : begun) {
        if (!entry.lasts) {
            exit(entry.a, entry.aLife, entry.aHeard, entry.b);
            exit(entry.b, entry.bLife, entry.bHeard, entry.a);
        }
    }
}

void World::EndContacts(Collider& collider)
{
    // Contacts leave the list before a callback runs, so a nested call finds them gone and sends
    // no second exit.
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.a != &collider && contact.b != &collider)
            return false;
        ended.push_back(contact);
        return true;
    });
    for (const Contact& contact : ended) {
        const bool isFirst = contact.a == &collider;
        Collider* survivor = isFirst ? contact.b : contact.a;
        // Only the other side is told, and only if it heard the enter; the collider that leaves
        // gets no callback.
        if ((isFirst ? contact.bHeard : contact.aHeard) && TakesPart(*survivor))
            ComponentLoop::SendTriggerExited(survivor->GetEntity(), collider);
    }
}

// Queries

std::optional<Physics::RaycastHit> World::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                  uint32_t mask)
{
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN, which a plain test for <= 0 would let through.
    if (!_bullet || !std::isfinite(length) || !(length > 0) || !(maxDistance > 0))
        return std::nullopt;
    // Makes the ray see entities moved since the last step.
    Flush();
    const btVector3 from = ToBullet(origin);
    // The direction need not have unit length: (0, 0, 2) with a distance of 10 ends 10 units along
    // z. The cap keeps the end point finite when the distance is infinite.
    const btVector3 to = ToBullet(origin + direction / length * std::min(maxDistance, 1e9f));
    NearestSolid nearest(*this, mask, from, to);
    _bullet->dynamics.rayTest(from, to, nearest);
    if (!nearest.hasHit() || !nearest.hit)
        return std::nullopt;
    // The distance is the hit fraction times the length of the ray: 0.25 of a 10 unit ray gives
    // 2.5.
    return Physics::RaycastHit{nearest.hit, FromBullet(nearest.m_hitPointWorld),
                               Normalized(FromBullet(nearest.m_hitNormalWorld)),
                               nearest.m_closestHitFraction * (from - to).length()};
}

// Poses

btTransform EntityTransform(const Entity& entity)
{
    return btTransform(ToBullet(entity.Rotation()), ToBullet(entity.Position()));
}

btTransform ColliderTransform(const Collider& collider)
{
    const Entity& entity = collider.GetEntity();
    const Quat rotation = entity.Rotation();
    // The centre is scaled first and then turned with the entity. Centre (1, 0, 0) at scale 2 and
    // a quarter turn about y gives an offset of (0, 0, -2).
    return btTransform(ToBullet(rotation),
                       ToBullet(entity.Position() + rotation * (collider.Center() * entity.WorldScale())));
}

Vec3 AbsoluteScale(const Entity& entity)
{
    // A mirrored entity, with a scale of -2 on an axis, gets a shape sized for 2.
    return glm::abs(entity.WorldScale());
}

} // namespace Engine::PhysicsDetail

#pragma once

// The Bullet side of colliders and bodies; private to the physics folder.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/entity.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::PhysicsDetail {

/// What a Bullet object's user index says that its user pointer is.
enum ObjectKind { ColliderObject = 1, BodyObject = 2 };

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collision shape made for one scale of its entity, with whatever it refers to.
struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> keepAlive;
    bool isConvex = true;
};

struct ColliderState {
    uint64_t id = 0;
    std::unique_ptr<Shape> shape;
    /// The scale that the shape was made for; NaN when it must be made again.
    Vec3 shapeScale{std::numeric_limits<float>::quiet_NaN()};
    /// The collider's own object, unless it is a part of its body's compound.
    std::unique_ptr<btCollisionObject> object;
    RigidBody* body = nullptr;
    /// In its body's compound, with no object of its own.
    bool isPart = false;
    bool isInWorld = false;
    bool isNoted = false;
    bool hasJumped = false;
    /// Where the last trigger contacts found it; a kinematic body's move is swept from here.
    btTransform sweptFrom = btTransform::getIdentity();
};

struct BodyState {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    /// Its solid colliders, in the compound's order, and every collider it carries.
    std::vector<Collider*> parts;
    std::vector<Collider*> colliders;
    Vec3 partsScale{std::numeric_limits<float>::quiet_NaN()};
    bool isRunning = false;
    bool isInBullet = false;
    bool isNoted = false;
    bool hasJumped = false;
    bool arePartsStale = true;
    bool isWritingPose = false;
    bool isSimulating = false;
};

/// One side of a possible contact.
struct Side {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    bool isTrigger = false;
    int layer = 0;
};

/// The simulation of one run. Bullet's world is made when the first collider takes part.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();

    void Join(Collider& collider);
    void Leave(Collider& collider);
    /// Leaves and joins again, when what the collider is has changed.
    void Rejoin(Collider& collider);
    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    /// Takes the body out of Bullet and puts it back, which drops every pair that Bullet holds.
    void Reinsert(RigidBody& body);

    void Moved(Collider& collider);
    void Moved(RigidBody& body);
    /// The body has written its own pose.
    void BodyMoved(RigidBody& body);
    void ShapeChanged(Collider& collider);
    void UpdateMass(RigidBody& body);
    void ApplyGravity(RigidBody& body);
    /// Ends every contact of the collider, as if it had left.
    void EndContacts(Collider& collider);

    void SetGravity(Vec3 gravity);
    void Step(float seconds);
    std::optional<Physics::RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask);

    Vec3 gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> collidesWith;

    /// Whether the two may touch at all.
    bool MayMeet(const Side& a, const Side& b) const;
    Side SideOf(const btCollisionObject& object, int part) const;
    Side SideOf(Collider& collider) const;

private:
    struct Bullet;
    struct PairKey {
        uint64_t low = 0;
        uint64_t high = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& key) const
        {
            return std::hash<uint64_t>()(key.low * 0x9E3779B97F4A7C15u ^ key.high);
        }
    };
    struct Contact {
        Collider* a = nullptr;
        Collider* b = nullptr;
        PairKey key;
        bool aHeard = false;
        bool bHeard = false;
    };
    struct Found {
        Collider* a = nullptr;
        Collider* b = nullptr;
        PairKey key;
        bool isAtEnd = false;
    };

    Bullet& MakeBullet();
    void AddObject(Collider& collider);
    void RemoveObject(Collider& collider);
    void InsertBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void Flush();
    void Sync(Collider& collider);
    void Sync(RigidBody& body);
    void RebuildParts(RigidBody& body, Vec3 scale);
    void ReplaceShape(Collider& collider, Vec3 scale);
    void Configure(RigidBody& body);
    void Note(Collider& collider);
    void Note(RigidBody& body);
    void WriteBack();
    void FindContacts();
    void Sweep(Collider& collider);
    void AddFound(Collider& first, Collider& second, bool isAtEnd);
    void SendContacts();
    bool TakesPart(Collider& collider) const;
    std::vector<Contact>::iterator FindContact(const PairKey& key);

    std::unique_ptr<Bullet> _bullet;
    std::vector<Collider*> _notedColliders;
    std::vector<RigidBody*> _notedBodies;
    std::vector<RigidBody*> _bodies;
    std::vector<Contact> _contacts;
    std::vector<Found> _found;
    std::unordered_map<PairKey, bool, PairHash> _foundKeys;
};

/// A collider's pose in the world: its entity's, moved to its centre.
btTransform ColliderTransform(const Collider& collider);
btTransform EntityTransform(const Entity& entity);
/// Each axis positive.
Vec3 AbsoluteScale(const Entity& entity);

} // namespace Engine::PhysicsDetail

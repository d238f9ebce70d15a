#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <memory>

namespace Engine {

class RigidBody;

namespace PhysicsDetail {
struct ColliderState;
struct Shape;
class World;
} // namespace PhysicsDetail

/// A shape on an entity that takes part in physics while the component runs. It is sized and centred
/// in the entity's space and follows the entity's pose and scale: move the entity, or the body, and the
/// collider goes along. A solid collider stops bodies; a trigger stops nothing and reports who enters
/// and leaves it.
///
/// Two colliders meet only when their layers collide and at least one of them rides on a body
/// (RigidBody on the same entity): give whatever moves and must be noticed a body, kinematic if the
/// game moves it. Two solids meet only when one of them is on a dynamic body.
///
/// A collider that stops taking part (switched off, its entity deactivated or destroyed, its body's
/// detection off) ends its contacts at once: the other side of each hears TriggerExited then and
/// there, and its own side hears nothing more.
///
///     class Pickup : public Component {
///         void TriggerEntered(Collider& other) override
///         {
///             if (other.GetEntity().HasTag("Hero"))
///                 GetEntity().SetActive(false);
///         }
///     };
///     gem.Add<SphereCollider>(0.4f).SetTrigger(true);
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// In the entity's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// The running body that carries this collider, or null.
    RigidBody* Body() const;

protected:
    Collider(Entity& entity, Vec3 center);

    /// The shape has changed its size or form.
    void ShapeChanged();

private:
    friend class PhysicsDetail::World;
    friend class RigidBody;

    /// The shape for the entity's scale (each axis positive), or null for none.
    virtual std::unique_ptr<PhysicsDetail::Shape> MakeShape(Vec3 scale) const = 0;

    void Activated() override;
    void Deactivated() override;
    void Moved() override;

    Vec3 _center;
    bool _isTrigger = false;
    std::unique_ptr<PhysicsDetail::ColliderState> _state;
};

} // namespace Engine

/*
 * Holds a box's full side lengths, without signs, and builds its Bullet shape for the entity's
 * scale.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

BoxCollider::BoxCollider(Entity& entity, Vec3 size, Vec3 center)
    : Collider(entity, center), _size(glm::abs(size))
{}

void BoxCollider::SetSize(Vec3 size)
{
    if (std::exchange(_size, glm::abs(size)) != _size)
        ShapeChanged();
}

std::unique_ptr<PhysicsDetail::Shape> BoxCollider::MakeShape(Vec3 scale) const
{
    auto shape = std::make_unique<PhysicsDetail::Shape>();
    // Bullet takes half extents: a side of 6 at scale 2 becomes 6.
    shape->shape = std::make_unique<btBoxShape>(PhysicsDetail::ToBullet(_size * scale * 0.5f));
    return shape;
}

} // namespace Engine

/*
 * Keeps a capsule's radius, whole height and axis, and turns them into one of Bullet's three
 * capsule shapes at the entity's scale. Signs are dropped and an axis out of range becomes y, so
 * MakeShape can index the scale by axis unchecked.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

CapsuleCollider::CapsuleCollider(Entity& entity, float radius, float height, int axis, Vec3 center)
    : Collider(entity, center), _radius(std::abs(radius)), _height(std::abs(height)),
      _axis(axis >= 0 && axis <= 2 ? axis : 1)
{}

void CapsuleCollider::SetRadius(float radius)
{
    if (std::exchange(_radius, std::abs(radius)) != _radius)
        ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    if (std::exchange(_height, std::abs(height)) != _height)
        ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis)
{
    if (std::exchange(_axis, axis >= 0 && axis <= 2 ? axis : 1) != _axis)
        ShapeChanged();
}

std::unique_ptr<PhysicsDetail::Shape> CapsuleCollider::MakeShape(Vec3 scale) const
{
    // The remainder wraps round to the other two axes: for y (1) they are z (2) and x (0).
    const float across = std::max(scale[(_axis + 1) % 3], scale[(_axis + 2) % 3]);
    const float radius = _radius * across;
    // Bullet's height is that of the straight part alone.
    const float straight = std::max(_height * scale[_axis] - 2 * radius, 0.0f);
    // A radius of 0.3 and a height of 1.8 at scale 1 leave 1.2 straight; a height of 0.5 would
    // give -0.1 and is held at 0, a ball.
    auto shape = std::make_unique<PhysicsDetail::Shape>();
    if (_axis == 0)
        shape->shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (_axis == 1)
        shape->shape = std::make_unique<btCapsuleShape>(radius, straight);
    else
        shape->shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    return shape;
}

} // namespace Engine

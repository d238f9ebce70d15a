/*
 * Builds a Bullet sphere from a radius that is kept non-negative and the entity's scale.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

SphereCollider::SphereCollider(Entity& entity, float radius, Vec3 center)
    : Collider(entity, center), _radius(std::abs(radius))
{}

void SphereCollider::SetRadius(float radius)
{
    if (std::exchange(_radius, std::abs(radius)) != _radius)
        ShapeChanged();
}

std::unique_ptr<PhysicsDetail::Shape> SphereCollider::MakeShape(Vec3 scale) const
{
    auto shape = std::make_unique<PhysicsDetail::Shape>();
    // A Bullet sphere cannot stretch: radius 0.5 under scale (1, 3, 2) becomes 1.5.
    shape->shape = std::make_unique<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}));
    return shape;
}

} // namespace Engine

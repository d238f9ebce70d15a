#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A ball. Under a stretched entity it takes the largest of the three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(Entity& entity, float radius = 0.5f, Vec3 center = {});

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<PhysicsDetail::Shape> MakeShape(Vec3 scale) const override;

    float _radius;
};

} // namespace Engine

#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A cylinder with rounded ends along one axis of the entity (0 x, 1 y, 2 z). The height is the whole
/// length, ends included; a capsule shorter than its width is a ball. The radius takes the larger scale
/// of the two other axes.
///
///     hero.Add<CapsuleCollider>(0.3f, 1.8f, 1, Vec3(0, 0.9f, 0));
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Entity& entity, float radius = 0.5f, float height = 2, int axis = 1,
                             Vec3 center = {});

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    int Axis() const { return _axis; }
    void SetRadius(float radius);
    void SetHeight(float height);
    /// Out of 0 to 2 is y.
    void SetAxis(int axis);

private:
    std::unique_ptr<PhysicsDetail::Shape> MakeShape(Vec3 scale) const override;

    float _radius;
    float _height;
    int _axis;
};

} // namespace Engine

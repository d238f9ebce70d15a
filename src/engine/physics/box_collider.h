#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A box, its size the full length of each side in the entity's space.
///
///     wall.Add<BoxCollider>(Vec3(6, 3, 0.5f), Vec3(0, 1.5f, 0)).SetTrigger(true);
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Entity& entity, Vec3 size = Vec3(1), Vec3 center = {});

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<PhysicsDetail::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _size;
};

} // namespace Engine

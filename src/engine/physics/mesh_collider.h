#pragma once

#include "engine/physics/collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A surface of triangles, for what the simulation itself never moves: roads and other scenery, and
/// triggers. Both sides of a triangle are solid. On a body's entity it stays out of the body and
/// follows the entity like scenery.
///
///     road.Add<MeshCollider>().SetMesh(profile.vertices, profile.triangles);
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Entity& entity);
    ~MeshCollider() override;

    /// Copies the mesh: three indices of vertices to a triangle. Throws std::out_of_range for an index
    /// beyond the vertices. Without triangles the collider has no shape and meets nothing.
    void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles);

    int TriangleCount() const;

private:
    struct Surface;

    std::unique_ptr<PhysicsDetail::Shape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<Surface> _surface;
};

} // namespace Engine

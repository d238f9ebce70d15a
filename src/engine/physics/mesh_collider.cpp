/*
 * Copies a triangle mesh, has Bullet build a search tree over it once, and wraps that tree in a
 * light scaled shape whenever one is needed. SetMesh always makes a new Surface and never alters
 * an old one, so shapes still holding the earlier surface stay valid.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <stdexcept>

namespace Engine {

/// The triangles and Bullet's tree over them, shared by the shapes made for each scale.
struct MeshCollider::Surface {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    // Points into the two vectors, and the tree points to this array. Members are destroyed in
    // reverse order, so the tree goes first; keep the order.
    btTriangleIndexVertexArray array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

MeshCollider::MeshCollider(Entity& entity) : Collider(entity, {}) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles)
{
    // Indices left over from an incomplete triangle are ignored: 7 count as 6.
    const size_t indexCount = triangles.size() / 3 * 3;
    // Everything is checked before anything changes, so a throw leaves the earlier surface in
    // place.
    for (size_t i = 0; i < indexCount; ++i)
        if (triangles[i] >= vertices.size())
            throw std::out_of_range("A triangle of the mesh collider on \"" + GetEntity().Name() +
                                    "\" names a vertex that it lacks.");
    std::shared_ptr<Surface> surface;
    if (indexCount > 0) {
        surface = std::make_shared<Surface>();
        surface->vertices.assign(vertices.begin(), vertices.end());
        surface->indices.assign(triangles.begin(), triangles.begin() + static_cast<long>(indexCount));
        // Bullet keeps these pointers and does not copy the data, so the surface's vectors must
        // not be resized afterwards.
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indexCount / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(surface->indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
        mesh.m_numVertices = static_cast<int>(surface->vertices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(surface->vertices.data());
        mesh.m_vertexStride = sizeof(Vec3);
        mesh.m_indexType = PHY_INTEGER;
        mesh.m_vertexType = PHY_FLOAT;
        surface->array.addIndexedMesh(mesh, PHY_INTEGER);
        surface->tree = std::make_unique<btBvhTriangleMeshShape>(&surface->array, true);
    }
    _surface = std::move(surface);
    ShapeChanged();
}

int MeshCollider::TriangleCount() const
{
    return _surface ? static_cast<int>(_surface->indices.size() / 3) : 0;
}

std::unique_ptr<PhysicsDetail::Shape> MeshCollider::MakeShape(Vec3 scale) const
{
    if (!_surface)
        return nullptr;
    auto shape = std::make_unique<PhysicsDetail::Shape>();
    // Refers to the shared tree, so a new scale does not mean building it again.
    shape->shape =
        std::make_unique<btScaledBvhTriangleMeshShape>(_surface->tree.get(), PhysicsDetail::ToBullet(scale));
    // The shape holds only a raw pointer to the tree; this share keeps the tree alive even after
    // SetMesh replaces the surface.
    shape->keepAlive = _surface;
    shape->isConvex = false;
    return shape;
}

} // namespace Engine

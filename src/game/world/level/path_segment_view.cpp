/*
 * Makes a straight road of a given length by stretching copies of a road mesh and a collider mesh
 * by the same factor, so what is drawn and what collides end together.
 */
#include "game/world/level/path_segment_view.h"

#include "engine/physics/mesh_collider.h"

namespace Game::Views::Gameplay {

void RoadView::Initialize(float length, const Engine::Mesh& roadMesh, const Engine::Mesh& colliderMesh,
                          bool hasLava)
{
    HasLava = hasLava;
    _meshRenderer.mesh = GetScaledMesh(roadMesh, length);
    const auto collider = GetScaledMesh(colliderMesh, length);
    std::vector<uint32_t> triangles;
    for (int submesh = 0; submesh < collider->SubmeshCount(); ++submesh) {
        const auto part = collider->Triangles(submesh);
        // Submeshes index one shared vertex array, so their triangles join without an offset.
        triangles.insert(triangles.end(), part.begin(), part.end());
    }
    _meshCollider.SetMesh(collider->Vertices(), triangles);
}

std::shared_ptr<Engine::Mesh> RoadView::GetScaledMesh(const Engine::Mesh& mesh, float length)
{
    auto scaled = std::make_shared<Engine::Mesh>(mesh);
    std::vector<Engine::Vec3> vertices = mesh.Vertices();
    // A length of 100 gives 100 / 40 = 2.5: z 40 moves to 100 and z 0 stays put.
    const float factor = length / DefaultRoadScale;
    for (Engine::Vec3& vertex : vertices)
        vertex.z *= factor;
    // Setting the vertices recalculates the bounds.
    scaled->SetVertices(std::move(vertices));
    return scaled;
}

} // namespace Game::Views::Gameplay

/*
 * On each loaded level, gathers the segments' vertices, normals and triangles into common lists,
 * shifting each part to its place along z, and hands the view one new mesh.
 */
#include "game/world/level/path_controller.h"

#include "engine/render/mesh.h"
#include "engine/scene/entity.h"
#include "game/data/level_events.h"

#include <memory>
#include <vector>

namespace Game::Controllers::Gameplay {

PathController::PathController(Views::Gameplay::PathView& view,
                               std::vector<Views::Gameplay::PathSegmentView*>& segments)
    : _view(view), _segments(segments)
{
    AddListener(Constants::LevelEvents::Loaded, &PathController::OnLevelLoaded);
}

void PathController::OnLevelLoaded()
{
    auto mesh = std::make_shared<Engine::Mesh>("Path");
    mesh->SetSubmeshCount(3);
    GrowingArray<Engine::Vec3> vertices;
    GrowingArray<Engine::Vec3> normals;
    GrowingArray<uint32_t> floors[3];
    for (Views::Gameplay::PathSegmentView* segment : _segments) {
        segment->MeshRenderer().SetOn(false);
        const auto& part = segment->Mesh();
        if (!part)
            continue;
        // Read before this part's vertices are added, because its triangles count from its own
        // first vertex: after 100 vertices, index 3 has to become 103.
        const auto offset = static_cast<uint32_t>(vertices.Length());
        vertices.AddRange(part->Vertices(), Engine::Vec3(0, 0, segment->GetEntity().Position().z));
        // Normals pair with vertices by position, so a part without a full set gets upward ones; a
        // gap would shift the normals of the parts after it.
        if (part->Normals().size() == part->Vertices().size())
            normals.AddRange(part->Normals());
        else
            normals.AddRange(std::vector<Engine::Vec3>(part->Vertices().size(), Engine::Vec3(0, 1, 0)));
        floors[0].AddRange(part->Triangles(0), offset);
        floors[segment->HasLava ? 2 : 1].AddRange(part->Triangles(1), offset);
        if (part->SubmeshCount() > 2)
            floors[1].AddRange(part->Triangles(2), offset);
    }
    mesh->SetVertices(vertices.GetArray());
    mesh->SetNormals(normals.GetArray());
    for (int submesh = 0; submesh < 3; ++submesh)
        mesh->SetTriangles(floors[submesh].GetArray(), submesh);
    _view.SetMesh(std::move(mesh));
}

} // namespace Game::Controllers::Gameplay

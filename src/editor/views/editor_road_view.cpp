/*
 * Stretches a road's mesh to the segment's length and keeps the authored mesh as the source for
 * each stretch.
 */
#include "editor/views/editor_road_view.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/entity.h"

namespace LevelEditor::Views {

namespace {

constexpr const char* RimIntensity = "_RimIntensity";

} // namespace

void EditorRoadView::Created()
{
    _sharedMesh = _meshRenderer.mesh;
    _meshRenderer.properties.SetFloat(RimIntensity, 0);
}

Engine::Vec3 EditorRoadView::CenterPosition() const
{
    return GetEntity().LocalPosition() + Engine::Vec3(0, 0, _segmentTransform.Size * 0.5f);
}

void EditorRoadView::SetScale(float size)
{
    _segmentTransform.Size = size;
    // Covers a renderer that had no mesh at Created. Size is already set above, so the length
    // holds even if there is still nothing to stretch.
    if (!_sharedMesh)
        _sharedMesh = _meshRenderer.mesh;
    if (!_sharedMesh)
        return;
    auto mesh = std::make_shared<Engine::Mesh>(*_sharedMesh);
    // Always starts from the authored vertices, so repeated calls do not compound: size 60 gives a
    // factor of 1.5, taking z 20 to 30, whatever length was set before.
    std::vector<Engine::Vec3> vertices = _sharedMesh->Vertices();
    for (Engine::Vec3& vertex : vertices)
        vertex.z *= size / DefaultRoadScale;
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
    _meshRenderer.mesh = std::move(mesh);
}

} // namespace LevelEditor::Views

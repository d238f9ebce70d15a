/*
 * Shows one part of a circle segment at a time by switching entities on and off. Every Show method
 * first calls HideAll and then turns on its own part, so the order of calls does not matter and
 * the last one wins. No separate record of the kind is kept: Shown reads it back from the
 * entities.
 */
#include "editor/views/editor_circle_view.h"

#include "engine/scene/entity.h"

namespace LevelEditor::Views {

void EditorCircleView::Created()
{
    _wall.SetActive(false);
    for (Engine::MeshRenderer* renderer : _meshRenderers)
        if (renderer)
            renderer->properties.SetFloat("_RimIntensity", 0);
}

// Assumes the segment's origin is at its near end: at z 100 with Size 20, the centre is at z 110.
Engine::Vec3 EditorCircleView::CenterPosition() const
{
    return GetEntity().LocalPosition() + Engine::Vec3(0, 0, _segmentTransform.Size * 0.5f);
}

void EditorCircleView::HideAll()
{
    for (Engine::Entity* part : {&_painter, &_wall, &_rotatingCircle, &_gemsCircle})
        part->SetActive(false);
    for (Engine::Entity* obstacle : _obstacles)
        obstacle->SetActive(false);
}

void EditorCircleView::ShowPainter()
{
    HideAll();
    _painter.SetActive(true);
}

void EditorCircleView::ShowWall()
{
    HideAll();
    _wall.SetActive(true);
}

void EditorCircleView::ShowRotatingCircle()
{
    HideAll();
    _rotatingCircle.SetActive(true);
}

void EditorCircleView::ShowGemsCircle()
{
    HideAll();
    _gemsCircle.SetActive(true);
}

void EditorCircleView::ShowObstacle(int i)
{
    HideAll();
    // Checked after HideAll, so an index out of range leaves the circle with no part showing.
    if (i >= 0 && i < TotalObstacles())
        _obstacles[static_cast<size_t>(i)]->SetActive(true);
}

std::vector<bool> EditorCircleView::Shown() const
{
    std::vector<bool> shown;
    for (const Engine::Entity* part : {&_painter, &_wall, &_rotatingCircle, &_gemsCircle})
        shown.push_back(part->IsActiveSelf());
    for (const Engine::Entity* obstacle : _obstacles)
        shown.push_back(obstacle->IsActiveSelf());
    return shown;
}

} // namespace LevelEditor::Views

#pragma once

#include "editor/views/editor_segment_transform.h"
#include "engine/math/vectors.h"
#include "engine/render/mesh_renderer.h"

#include <vector>

namespace LevelEditor::Views {

struct EditorCircleViewParts {
    EditorSegmentTransform& _segmentTransform;
    std::vector<Engine::MeshRenderer*> _meshRenderers;
    Engine::Entity& _painter;
    Engine::Entity& _wall;
    Engine::Entity& _rotatingCircle;
    Engine::Entity& _gemsCircle;
    /// One a variant, by the obstacle's value.
    std::vector<Engine::Entity*> _obstacles;
};

/// A circle segment in the scene, showing one of its kinds: a painter, a wall, a rotating circle, a
/// gems circle or one variant of obstacle.
class EditorCircleView : public Engine::WithParts<EditorCircleViewParts> {
public:
    using WithParts::WithParts;

    float Size() const { return _segmentTransform.Size; }
    /// Its local position plus half its length along z.
    Engine::Vec3 CenterPosition() const;
    int TotalObstacles() const { return static_cast<int>(_obstacles.size()); }

    void ShowPainter();
    void ShowWall();
    void ShowRotatingCircle();
    void ShowGemsCircle();
    /// Variant i alone; none for a value outside the variants.
    void ShowObstacle(int i);
    void HideAll();
    /// Which of the parts is shown: painter, wall, rotating, gems, then the obstacles; for checks.
    std::vector<bool> Shown() const;

protected:
    void Created() override;
};

} // namespace LevelEditor::Views

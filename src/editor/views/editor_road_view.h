#pragma once

#include "editor/views/editor_segment_transform.h"
#include "engine/math/vectors.h"
#include "engine/render/mesh_renderer.h"

#include <memory>
#include <vector>

namespace LevelEditor::Views {

struct EditorRoadViewParts {
    EditorSegmentTransform& _segmentTransform;
    Engine::MeshRenderer& _meshRenderer;
    /// The parent of the road's markers and its lava.
    Engine::Entity& _content;
};

/// A road segment in the scene: a road mesh authored DefaultRoadScale long, stretched to the road's
/// length, and the markers of what its cells hold.
class EditorRoadView : public Engine::WithParts<EditorRoadViewParts> {
public:
    using WithParts::WithParts;

    static constexpr float DefaultRoadScale = 40;

    Engine::Entity& Content() const { return _content; }
    float Size() const { return _segmentTransform.Size; }
    /// Its local position plus half its length along z.
    Engine::Vec3 CenterPosition() const;
    /// The road becomes `size` long: a copy of the authored mesh with every z times size ⁄ 40.
    void SetScale(float size);

protected:
    void Created() override;

private:
    std::shared_ptr<Engine::Mesh> _sharedMesh;
};

} // namespace LevelEditor::Views

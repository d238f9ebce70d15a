/*
 * Keeps a cached list of the segments' transforms and reports where the track's pieces stand.
 */
#include "editor/views/editor_level_view.h"

#include "engine/scene/entity.h"

namespace LevelEditor::Views {

// Looks at direct children only and skips those without a segment transform. The cached pointers
// are not owned, so call this again after children are added, removed or reordered.
void EditorLevelView::UpdageSegments()
{
    _segments.clear();
    for (const auto& child : _content.Children())
        if (auto* segment = child->Get<EditorSegmentTransform>())
            _segments.push_back(segment);
}

void EditorLevelView::SetEndSegmentPosition(float z)
{
    Engine::Vec3 position = _endSegment.LocalPosition();
    position.z = z;
    _endSegment.SetLocalPosition(position);
}

std::vector<Engine::Vec3> EditorLevelView::GetSegmentPositions() const
{
    std::vector<Engine::Vec3> positions;
    for (const EditorSegmentTransform* segment : _segments)
        positions.push_back(segment->GetEntity().LocalPosition());
    // Adds one position beyond the segments: three segments give four positions, and an empty
    // track gives just the end marker's.
    positions.push_back(_endSegment.LocalPosition());
    return positions;
}

} // namespace LevelEditor::Views

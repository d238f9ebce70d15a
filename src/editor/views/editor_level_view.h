#pragma once

#include "editor/views/editor_segment_transform.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <vector>

namespace LevelEditor::Views {

struct EditorLevelViewParts {
    /// The parent of every segment's view; its children in hierarchy order are the track's order.
    Engine::Entity& _content;
    /// Marks where the track ends.
    Engine::Entity& _endSegment;
};

/// The track in the scene: the segments' views one after another along z, and the end marker.
class EditorLevelView : public Engine::WithParts<EditorLevelViewParts> {
public:
    using WithParts::WithParts;

    Engine::Entity& Content() const { return _content; }
    /// The segments' transforms in track order, as UpdageSegments last found them.
    const std::vector<EditorSegmentTransform*>& Segments() const { return _segments; }

    /// Finds every segment transform under the content again, in hierarchy order.
    void UpdageSegments();
    void SetEndSegmentPosition(float z);
    /// The segments' local positions, then the end marker's.
    std::vector<Engine::Vec3> GetSegmentPositions() const;

private:
    std::vector<EditorSegmentTransform*> _segments;
};

} // namespace LevelEditor::Views

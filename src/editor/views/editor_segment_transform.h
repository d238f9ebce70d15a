#pragma once

#include "engine/scene/component.h"

namespace LevelEditor::Views {

/// On every segment's scene view: how long the segment is along z.
class EditorSegmentTransform : public Engine::Component {
public:
    using Component::Component;

    float Size = 0;
};

} // namespace LevelEditor::Views

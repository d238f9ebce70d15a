#pragma once

#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "engine/math/vectors.h"

namespace LevelEditor::Views {

struct EditorFrontViewParts {
    /// Holds one button for each column and level of a road's cross-section.
    Engine::Ui::GridLayoutGroup& _grid;
};

/// The front camera's overlay: the buttons of one x-y slice of the road touched last.
class EditorFrontView : public Engine::WithParts<EditorFrontViewParts> {
public:
    using WithParts::WithParts;

    Engine::Ui::GridLayoutGroup& Grid() const { return _grid; }

    /// (x, y, 0) of the button.
    Engine::Signal<Engine::Vec3> CellButtonPressed;
    Engine::Signal<Engine::Vec3> CellButtonEnter;
    Engine::Signal<> CellButtonReleased;
};

} // namespace LevelEditor::Views

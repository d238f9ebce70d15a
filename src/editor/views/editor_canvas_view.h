#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace LevelEditor::Views {

struct EditorCanvasViewParts {
    Engine::Ui::RectTransform& _rect;
    /// Covers the top camera's picture: the parent of every segment's overlay and add-segment button.
    Engine::Ui::RectTransform& _topView;
    /// Covers the front camera's picture.
    Engine::Ui::RectTransform& _frontView;
};

/// The editor's overlay canvas over the cameras' pictures.
class EditorCanvasView : public Engine::WithParts<EditorCanvasViewParts> {
public:
    using WithParts::WithParts;

    Engine::Ui::RectTransform& Rect() const { return _rect; }
    Engine::Ui::RectTransform& TopView() const { return _topView; }
    Engine::Ui::RectTransform& FrontView() const { return _frontView; }
};

} // namespace LevelEditor::Views

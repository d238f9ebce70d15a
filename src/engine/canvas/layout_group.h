#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"

#include <vector>

namespace Engine::Ui {

/// How a child of a layout group asks to be laid out. A size below 0 asks for nothing.
class LayoutElement : public Component {
public:
    using Component::Component;

    bool ignoreLayout = false;
    Vec2 preferredSize{-1, -1};
};

/// Places the active children of its entity, in child order, within its rectangle less the padding.
/// A group that controls its children's size gives each its preferred size on that axis: a layout
/// element's, a nested group's, or its graphic's. The children's anchors are set to the top left.
/// Layout runs at the end of every frame, and at once through CanvasSystem::RebuildLayout.
class LayoutGroup : public Component {
public:
    using Component::Component;

    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlsChildWidth = false;
    bool controlsChildHeight = false;

    virtual void Arrange() = 0;
    virtual Vec2 PreferredSize() = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    Vec2 ChildSize(RectTransform& child) const;
    /// Puts a child's top left corner at a point measured right and down from the top left.
    void Place(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const;
    Vec2 Alignment() const;
};

/// Children in a row (axis 0) or a column (axis 1), `spacing` apart.
class LineLayoutGroup : public LayoutGroup {
public:
    LineLayoutGroup(Entity& entity, int axis) : LayoutGroup(entity), _axis(axis) {}

    float spacing = 0;

    void Arrange() override;
    Vec2 PreferredSize() override;

private:
    int _axis;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    explicit HorizontalLayoutGroup(Entity& entity) : LineLayoutGroup(entity, 0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    explicit VerticalLayoutGroup(Entity& entity) : LineLayoutGroup(entity, 1) {}
};

/// Children in cells of one size, filled row by row; `columns` 0 fits as many as the width takes.
class GridLayoutGroup : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;

    void Arrange() override;
    Vec2 PreferredSize() override;

private:
    int Columns(size_t count) const;
};

/// Sizes its own rectangle to what its content asks for, on either axis.
class ContentSizeFitter : public Component {
public:
    using Component::Component;

    bool fitsWidth = false;
    bool fitsHeight = false;

    void Fit();
};

/// What an entity would like to be given: its layout element's size, its group's, or its graphic's.
Vec2 PreferredSizeOf(Entity& entity);

} // namespace Engine::Ui

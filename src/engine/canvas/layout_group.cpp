/*
 * Measures and places the children of rows, columns and grids, and fits a rectangle to its
 * content. Arrange gathers the children, takes the content size from PreferredSize, shares out the
 * spare room by the alignment and passes each child to Place as distances right and down from the
 * top left. PreferredSizeOf and ChildSize can reach each other through nested groups, so one
 * question at the top may walk down the tree.
 */
#include "engine/canvas/layout_group.h"

#include "engine/scene/entity.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

// Later sources override earlier ones: the present size is the fallback, a group wins over a
// graphic, and a layout element then replaces single axes. A preferredSize of {200, -1} sets the
// width to 200 and leaves the height as found; 0 counts as a request.
Vec2 PreferredSizeOf(Entity& entity)
{
    Vec2 size = RectOf(entity).Size();
    if (LayoutGroup* group = entity.Get<LayoutGroup>())
        size = group->PreferredSize();
    else if (Graphic* graphic = entity.Get<Graphic>())
        size = graphic->PreferredSize();
    if (const LayoutElement* element = entity.Get<LayoutElement>())
        for (int axis = 0; axis < 2; ++axis)
            if (element->preferredSize[axis] >= 0)
                size[axis] = element->preferredSize[axis];
    return size;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (const auto& child : GetEntity().Children()) {
        const LayoutElement* element = child->Get<LayoutElement>();
        // A child left out here takes no cell and leaves no gap. One without a RectTransform is
        // passed over, not given one.
        if (child->IsActiveSelf() && !(element && element->ignoreLayout))
            if (RectTransform* rect = child->Get<RectTransform>())
                children.push_back(rect);
    }
    return children;
}

Vec2 LayoutGroup::ChildSize(RectTransform& child) const
{
    Vec2 size = child.Size();
    if (controlsChildWidth || controlsChildHeight) {
        const Vec2 preferred = PreferredSizeOf(child.GetEntity());
        if (controlsChildWidth)
            size.x = preferred.x;
        if (controlsChildHeight)
            size.y = preferred.y;
    }
    return size;
}

Vec2 LayoutGroup::Alignment() const
{
    const auto anchor = static_cast<int>(childAlignment);
    // The value is read as a row and a column of a 3×3 table: 5 gives column 2 and row 1, hence
    // {1, 0.5}.
    return {(anchor % 3) * 0.5f, (anchor / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const
{
    const Vec2 pivot = child.Pivot();
    // Each setter refreshes the child and everything below it, so these comparisons spare a
    // settled layout that work.
    if (child.AnchorMin() != Vec2(0, 1) || child.AnchorMax() != Vec2(0, 1))
        child.SetAnchors({0, 1}, {0, 1});
    // With both anchors on one point their span is zero, so the size delta is the whole size.
    if (child.SizeDelta() != size)
        child.SetSizeDelta(size);
    // The anchored position locates the pivot, with y pointing up. A 100×40 child with a centred
    // pivot, put at (10, 20), gets (60, -40).
    const Vec2 position(fromTopLeft.x + pivot.x * size.x, -(fromTopLeft.y + (1 - pivot.y) * size.y));
    if (child.AnchoredPosition() != position)
        child.SetAnchoredPosition(position);
}

void LineLayoutGroup::Arrange()
{
    const auto children = LaidOutChildren();
    const Vec2 box = RectOf(GetEntity()).Size();
    const Vec2 inner(box.x - padding.left - padding.right, box.y - padding.top - padding.bottom);
    // PreferredSize includes the padding, which must come off before comparing with the inner box.
    const Vec2 content = PreferredSize() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    const Vec2 alignment = Alignment();
    const int across = 1 - _axis;
    // With 500 inside, 300 of content and alignment 0.5, the line starts at 100. Content that is
    // too long makes this negative, so a centred line overflows at both ends.
    float along = (inner[_axis] - content[_axis]) * alignment[_axis];
    for (RectTransform* child : children) {
        const Vec2 size = ChildSize(*child);
        Vec2 at;
        at[_axis] = along;
        // Across the line each child is aligned by its own size, not by the widest or tallest one.
        at[across] = (inner[across] - size[across]) * alignment[across];
        Place(*child, at + Vec2(padding.left, padding.top), size);
        along += size[_axis] + spacing;
    }
}

Vec2 LineLayoutGroup::PreferredSize()
{
    Vec2 size;
    const auto children = LaidOutChildren();
    for (RectTransform* child : children) {
        const Vec2 childSize = ChildSize(*child);
        size[_axis] += childSize[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], childSize[1 - _axis]);
    }
    // There is one gap fewer than children; without the check, the unsigned count minus one would
    // wrap around when there are none.
    if (!children.empty())
        size[_axis] += spacing * static_cast<float>(children.size() - 1);
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

int GridLayoutGroup::Columns(size_t count) const
{
    if (columns > 0)
        return columns;
    const float inner = RectOf(GetEntity()).Size().x - padding.left - padding.right;
    // The last cell needs no gap after it, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    // At least one column keeps the divisions by the row length valid, even for an empty or very
    // narrow grid.
    return std::clamp(fit, 1, std::max<int>(1, static_cast<int>(count)));
}

void GridLayoutGroup::Arrange()
{
    const auto children = LaidOutChildren();
    const int perRow = Columns(children.size());
    const Vec2 box = RectOf(GetEntity()).Size();
    const Vec2 inner(box.x - padding.left - padding.right, box.y - padding.top - padding.bottom);
    const Vec2 content = PreferredSize() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // The block moves as a whole, so a short last row starts at the block's left edge.
    const Vec2 offset = (inner - content) * Alignment();
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell(static_cast<float>(i % perRow), static_cast<float>(i / perRow));
        Place(*children[i], Vec2(padding.left, padding.top) + offset + cell * (cellSize + spacing), cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize()
{
    const auto count = LaidOutChildren().size();
    const int perRow = Columns(count);
    // Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
    const int rows = count == 0 ? 0 : static_cast<int>((count + perRow - 1) / perRow);
    const int used = std::min<int>(perRow, static_cast<int>(count));
    const Vec2 cells(static_cast<float>(used), static_cast<float>(rows));
    return cells * cellSize + glm::max(cells - 1.0f, Vec2(0)) * spacing +
           Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void ContentSizeFitter::Fit()
{
    RectTransform& rect = RectOf(GetEntity());
    // Measured once, before either axis is changed.
    const Vec2 preferred = PreferredSizeOf(GetEntity());
    if (fitsWidth && rect.Size().x != preferred.x)
        rect.SetSize(0, preferred.x);
    if (fitsHeight && rect.Size().y != preferred.y)
        rect.SetSize(1, preferred.y);
}

} // namespace Engine::Ui

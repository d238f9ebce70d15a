/*
 * Works out a rectangle's size and place from its anchors, pivot and offsets, and carries points
 * between the screen and the rectangle. The setters store their values and call Refresh, which
 * reads the parent's computed size, moves the entity and goes on to the children, so a parent is
 * settled before what lies below it. A root canvas is fitted to the screen instead.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/entity.h"

#include <glm/glm.hpp>

namespace Engine::Ui {

RectTransform::RectTransform(Entity& entity) : Component(entity)
{
    Refresh();
}

void RectTransform::SetAnchorMin(Vec2 anchor)
{
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 anchor)
{
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Both anchors change before the one Refresh, so nothing below is laid out for a half-changed
    // pair.
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 size)
{
    _sizeDelta = size;
    Refresh();
}

void RectTransform::Stretch(Vec2 minInset, Vec2 maxInset)
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = -(minInset + maxInset);
    // The offset is that of the pivot: insets of 10 left and 30 right with a centred pivot give 5
    // - 15 = -10, and a size delta of -40.
    _anchoredPosition = minInset * (Vec2(1) - _pivot) - maxInset * _pivot;
    Refresh();
}

void RectTransform::SetSize(int axis, float size)
{
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->_size[axis] : 0;
    // Reverses the size formula in Refresh: anchors spanning a parent 300 wide need a delta of
    // -100 for a width of 200. Without a parent the delta is the size.
    _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize;
    Refresh();
}

void RectTransform::SetSize(Vec2 size)
{
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->_size : Vec2();
    _sizeDelta = size - (_anchorMax - _anchorMin) * parentSize;
    Refresh();
}

Rect RectTransform::ScreenRect() const
{
    const Mat4& matrix = GetEntity().WorldMatrix();
    const Rect local = LocalRect();
    // Starting from inverted infinities lets the first corner set both bounds. All four corners
    // are needed, since a turned rectangle may have its extremes at any of them.
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& corner :
         {local.min, local.Max(), Vec2(local.min.x, local.Max().y), Vec2(local.Max().x, local.min.y)}) {
        const Vec2 point = TransformPoint(matrix, Vec3(corner, 0));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const
{
    const Mat4 inverse = glm::inverse(GetEntity().WorldMatrix());
    // A point on the screen is a line through the interface; take it where it meets the plane z = 0.
    const Vec4 near = inverse * Vec4(point, 0, 1);
    const Vec4 far = inverse * Vec4(point, 1, 1);
    const float dz = far.z - near.z;
    // The fraction of the way from near to far at which z is 0. A line almost parallel to the
    // plane has no usable crossing, so the near point is taken.
    const float t = std::abs(dz) > 1e-6f ? -near.z / dz : 0;
    return Vec2(near) + (Vec2(far) - Vec2(near)) * t;
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const
{
    const Vec2 local = ScreenToLocal(point);
    const Rect rect = LocalRect();
    // Points exactly on an edge count as inside.
    return local.x >= rect.min.x && local.y >= rect.min.y && local.x <= rect.Max().x &&
           local.y <= rect.Max().y;
}

RectTransform* RectTransform::ParentRect() const
{
    // A root canvas ends the search even when its entity has a parent.
    if (GetEntity().Get<Canvas>() && GetEntity().Get<Canvas>()->IsRoot())
        return nullptr;
    const Entity* parent = GetEntity().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Refresh()
{
    if (Canvas* canvas = GetEntity().Get<Canvas>(); canvas && canvas->IsRoot()) {
        canvas->FitScreen();
        return;
    }
    if (const RectTransform* parent = ParentRect()) {
        const Vec2 parentSize = parent->_size;
        // Anchors at 0.25 and 0.75 of a parent 400 wide with a delta of -20 give 200 - 20 = 180.
        _size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
        // Measured from the parent's pivot, where its own units have their origin: with a centred
        // pivot, 400 wide and both anchors at 1, x is -200 + 400 = 200, the right edge.
        const Vec2 reference =
            -parent->_pivot * parentSize + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
        // The entity moved by other means since it was last placed: that move shifts the rectangle.
        const Vec3 local = GetEntity().LocalPosition();
        // Before the first placing there is nothing to compare with, so the entity's earlier x and
        // y are simply replaced.
        if (_isPlaced && Vec2(local) != _placed)
            _anchoredPosition += Vec2(local) - _placed;
        const Vec2 position = reference + _anchoredPosition;
        if (local.x != position.x || local.y != position.y)
            GetEntity().SetLocalPosition({position, local.z});
        // Must follow the move, or the next Refresh would take this placing for an outside one and
        // add it again.
        _placed = position;
        _isPlaced = true;
    } else {
        // Without a parent rectangle the anchors have nothing to span, and the entity stays where
        // it is.
        _size = _sizeDelta;
    }
    RefreshChildren();
}

void RectTransform::RefreshChildren()
{
    // A child without a rectangle ends the descent on its branch.
    for (const auto& child : GetEntity().Children())
        if (RectTransform* rect = child->Get<RectTransform>())
            rect->Refresh();
}

RectTransform& RectOf(Entity& entity)
{
    return entity.GetOrAdd<RectTransform>();
}

} // namespace Engine::Ui

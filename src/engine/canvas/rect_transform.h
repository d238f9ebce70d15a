#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine::Ui {

/// The rectangle of an interface entity, placed in its parent's rectangle. Units are canvas units: a
/// canvas is laid out for 1080×1920 and scaled to the screen. Anchors are fractions of the parent's
/// rectangle (0,0 its bottom left, 1,1 its top right); the pivot is the fraction of this rectangle that
/// stands at the anchors' reference point plus the anchored position, and about which the entity turns
/// and scales. Each change moves the entity at once, so its world position (screen pixels) is current;
/// moving the entity itself moves the rectangle with it.
///
///     auto& badge = icon.AddChild("Badge").Add<RectTransform>();
///     badge.SetAnchors({1, 1}, {1, 1});       // the parent's top right corner
///     badge.SetSizeDelta({80, 80});
///     badge.SetAnchoredPosition({-20, -20});
class RectTransform : public Component {
public:
    explicit RectTransform(Entity& entity);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    /// Fills the parent, inset by the margins (left, bottom) and (right, top).
    void Stretch(Vec2 minInset = {}, Vec2 maxInset = {});
    /// Keeps the anchors and makes the rectangle this wide or high (axis 0 or 1).
    void SetSize(int axis, float size);
    void SetSize(Vec2 size);

    /// The laid-out size, and the rectangle about the pivot in the entity's own units.
    Vec2 Size() const { return _size; }
    Rect LocalRect() const { return {-_pivot * _size, _size}; }

    /// Upright bounds on the screen, in pixels from the bottom left.
    Rect ScreenRect() const;
    /// Whether a screen point falls inside, turned and scaled as the entity is.
    bool ContainsScreenPoint(Vec2 point) const;
    /// A screen point in the rectangle's own units, about the pivot.
    Vec2 ScreenToLocal(Vec2 point) const;

    /// The parent's rectangle, or null at the top of a canvas.
    RectTransform* ParentRect() const;

    /// Places this rectangle in its parent's again, and then everything below it.
    void Refresh();

private:
    friend class Canvas;
    void RefreshChildren();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    /// Where the entity was last put in its parent, to notice moves made by other means.
    Vec2 _placed;
    bool _isPlaced = false;
};

/// The rectangle of an entity, added when it has none.
RectTransform& RectOf(Entity& entity);

} // namespace Engine::Ui

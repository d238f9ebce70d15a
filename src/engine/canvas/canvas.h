#pragma once

#include "engine/canvas/rect_transform.h"

#include <vector>

namespace Engine::Ui {

/// The top of an interface: its rectangle is the whole screen, laid out for 1080×1920 canvas units and
/// scaled so that all of that fits, the longer side growing on other aspect ratios. A desktop tool may
/// lay its canvas out for a reference size of its own. Canvases draw in
/// the order of their sorting order, then of their creation; within one, parents draw before their
/// children and children in order. A canvas below another is part of it, unless it overrides the
/// sorting order.
///
///     Entity& hud = Entity::Create("HUD");
///     hud.Add<Canvas>().SetSortingOrder(10);
class Canvas : public Component {
public:
    static constexpr Vec2 PortraitSize{1080, 1920};

    explicit Canvas(Entity& entity);

    Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }

    /// There is no canvas above this one.
    bool IsRoot() const;
    /// The canvas at the top, which may be this one.
    const Canvas& RootCanvas() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return RootCanvas()._scaleFactor; }
    /// Creation order, which breaks ties of the sorting order.
    long Serial() const { return _serial; }

    /// For a root canvas: fits the rectangle to the screen, then lays out everything below.
    void FitScreen();

    /// The canvases that are running, in the order they began to run.
    static const std::vector<Canvas*>& Running();

protected:
    void Activated() override;
    void Deactivated() override;

private:
    Vec2 _referenceSize = PortraitSize;
    int _sortingOrder = 0;
    bool _overridesSorting = false;
    float _scaleFactor = 1;
    long _serial = 0;
};

/// Screen pixels to a canvas unit, for a canvas of the reference size scaled to fit the screen.
float CanvasScaleFor(Vec2 screenSize, Vec2 referenceSize = Canvas::PortraitSize);

/// A screen rectangle measured from the top left instead, as adverts are placed: its min is the
/// distance of its top left corner from the screen's top left.
Rect FromTopLeft(Rect screenRect, Vec2 screenSize);

} // namespace Engine::Ui

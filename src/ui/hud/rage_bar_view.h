#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct RageBarViewParts {
    Engine::Ui::Image& _icon;
    /// Filled horizontally by the meter's value.
    Engine::Ui::Image& _barImage;
    Engine::Ui::RectTransform& _transform;
};

/// The rage meter, 0..1, tinted by its fill, with its icon.
class RageBarView : public Engine::WithParts<RageBarViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    /// A value that is not finite counts as 0.
    void SetProgress(float value);
    float Progress() const { return _barImage.FillAmount(); }
    /// The bar and its icon.
    void SetColor(Engine::Color color);
    Engine::Color GetColor() const { return _barImage.GetColor(); }
    /// Keeps the x of the bar's anchored position.
    void SetOffsetY(float y);
};

} // namespace Game::Views::Canvas

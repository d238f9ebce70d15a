#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Hud {

struct EnergyBarViewParts {
    Engine::Ui::Slider& _progressBar;
    /// A child of the bar, anchored at the bar's pivot.
    Engine::Ui::RectTransform& _crownIcon;
    /// The bar's own rectangle.
    Engine::Ui::RectTransform& _transform;
};

/// The hero's growth through the run, 0..1, with a crown at the growth the boss needs.
class EnergyBarView : public Engine::WithParts<EnergyBarViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    /// A value that is not finite counts as 0.
    void SetProgress(float value);
    float Progress() const { return _progressBar.Value(); }
    /// At that fraction of the bar's width from its left edge; hidden below 0 and for a value that is
    /// not finite.
    void SetCrownPosition(float fraction);
};

} // namespace Game::Views::Hud

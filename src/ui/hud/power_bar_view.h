#pragma once

#include "engine/canvas/slider.h"
#include "game/components/hidable_component.h"
#include "ui/hud/bar_value.h"

namespace Game::Views::Hud {

struct PowerBarViewParts {
    Engine::Ui::Slider& _powerBar;
};

/// The tapping power of the boss fight, 0..1, as a bar that fills from the left.
class PowerBarView : public Engine::WithParts<PowerBarViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    void SetPower(float value) { _powerBar.SetValue(BarValue(value)); }
    float Power() const { return _powerBar.Value(); }
};

} // namespace Game::Views::Hud

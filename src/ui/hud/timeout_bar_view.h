#pragma once

#include "engine/canvas/slider.h"
#include "game/components/hidable_component.h"
#include "ui/hud/bar_value.h"

namespace Game::Views::Hud {

struct TimeoutBarViewParts {
    Engine::Ui::Slider& _progressBar;
};

/// The time left for a choice, 0..1, as a bar that fades in and out; the level's timeout drives it.
class TimeoutBarView : public Engine::WithParts<TimeoutBarViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    void SetProgress(float value) { _progressBar.SetValue(BarValue(value)); }
    float Progress() const { return _progressBar.Value(); }
};

} // namespace Game::Views::Hud

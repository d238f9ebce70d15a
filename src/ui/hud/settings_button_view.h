#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct SettingsButtonViewParts {
    Engine::Ui::Button& _button;
};

/// The cog in the corner of the pre-run screen.
class SettingsButtonView : public Engine::WithParts<SettingsButtonViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;

protected:
    void Created() override { _button.Clicked.ForwardTo(this, Clicked); }
};

} // namespace Game::Views::Canvas

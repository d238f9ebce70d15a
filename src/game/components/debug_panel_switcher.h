#pragma once

#include "game/components/buttons/toggle_button.h"

namespace Game::Components {

struct DebugPanelSwitcherParts {
    Buttons::ToggleButton& _enabledButton;
    Buttons::ToggleButton& _disabledButton;
};

/// An on-off switch of the developer panel made of two toggle buttons; pressing one of them turns the
/// switch its way and raises ValueChanged.
class DebugPanelSwitcher : public Engine::WithParts<DebugPanelSwitcherParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<bool> ValueChanged;

    void SetEnabled(bool value);

protected:
    void Created() override;
};

} // namespace Game::Components

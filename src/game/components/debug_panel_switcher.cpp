/*
 * Keeps two toggle buttons opposite to each other. A press sets both toggles before listeners hear
 * the new value, while a direct call to SetEnabled only sets the toggles.
 */
#include "game/components/debug_panel_switcher.h"

namespace Game::Components {

void DebugPanelSwitcher::Created()
{
    _enabledButton.Pressed.AddListener(this, [this] {
        SetEnabled(true);
        ValueChanged.Invoke(true);
    });
    _disabledButton.Pressed.AddListener(this, [this] {
        SetEnabled(false);
        ValueChanged.Invoke(false);
    });
}

void DebugPanelSwitcher::SetEnabled(bool value)
{
    _enabledButton.SetToggle(value);
    _disabledButton.SetToggle(!value);
}

} // namespace Game::Components

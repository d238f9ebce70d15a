/*
 * Passes the inner button's click on as this component's own Clicked signal.
 */
#include "game/components/buttons/toggle_button.h"

namespace Game::Components::Buttons {

void ToggleButton::Created()
{
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

} // namespace Game::Components::Buttons

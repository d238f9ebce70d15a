/*
 * Writes the given whole number into the label after a fixed prefix.
 */
#include "game/components/fps_counter_view.h"

#include <fmt/format.h>

namespace Game::Components {

void FpsCounterView::SetValue(int fps)
{
    _fpsCounter.SetText(fmt::format("FPS:{}", fps));
}

} // namespace Game::Components

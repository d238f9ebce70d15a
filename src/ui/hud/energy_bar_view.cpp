/*
 * Feeds the slider through BarValue and places the crown by a fraction of the bar's own width.
 */
#include "ui/hud/energy_bar_view.h"

#include "engine/scene/entity.h"
#include "ui/hud/bar_value.h"

#include <cmath>

namespace Game::Views::Hud {

void EnergyBarView::SetProgress(float value)
{
    _progressBar.SetValue(BarValue(value));
}

void EnergyBarView::SetCrownPosition(float fraction)
{
    // Infinity would pass the second test alone, so finiteness is checked too. A fraction above 1
    // lands past the right edge.
    const bool isShown = std::isfinite(fraction) && fraction >= 0;
    _crownIcon.GetEntity().SetActive(isShown);
    if (!isShown)
        return;
    const Engine::Rect rect = _transform.LocalRect();
    // With min.x -200 and width 400, a fraction of 0.75 gives x = 100.
    _crownIcon.SetAnchoredPosition({rect.min.x + rect.size.x * fraction, _crownIcon.AnchoredPosition().y});
}

} // namespace Game::Views::Hud

/*
 * Shows a point's state in two separate ways, the ring for current and the disc's colour for
 * passed.
 */
#include "ui/hud/levels_progress_point_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void LevelsProgressBasePointView::SetStatus(bool isPassed, bool isCurrent)
{
    _outerCircle.GetEntity().SetActive(isCurrent);
    // IsPassed reads this colour back, so the two colours must differ.
    _innerCircle.SetColor(isPassed ? _activeColor : _dimmedColor);
}

void LevelsProgressRegularPointView::SetNumber(int number)
{
    _numberText.SetText(std::to_string(number));
}

} // namespace Game::Views::Canvas

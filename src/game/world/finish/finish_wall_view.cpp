/*
 * Writes the wall's label with one decimal, so 2.34 reads X2.3.
 */
#include "game/world/finish/finish_wall_view.h"

#include "engine/math/numbers.h"

namespace Game::Views::Gameplay {

void FinishWallView::SetMultiplier(float value)
{
    _multiplierText.text = Engine::FormatPattern("X{0:0.0}", value);
}

} // namespace Game::Views::Gameplay

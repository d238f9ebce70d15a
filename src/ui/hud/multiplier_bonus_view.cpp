/*
 * Formats the multiplier and turns the shine behind it.
 */
#include "ui/hud/multiplier_bonus_view.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "ui/hud/bar_value.h"

#include <fmt/format.h>

namespace Game::Views::Hud {

void MultiplierBonusView::SetMultiplier(float value)
{
    // The decimal is kept for whole numbers too: 3 shows as "X3.0".
    _multiplierText.SetText(fmt::format("X{:.1f}", BarValue(value)));
}

void MultiplierBonusView::Update()
{
    // A frame of 0.02 s at -25 degrees per second turns it by -0.5 degrees, whatever the time
    // scale.
    _shineTransform.GetEntity().Rotate(
        {0, 0, static_cast<float>(_shineRotationSpeed) * Engine::Time::UnscaledDeltaTime()});
}

} // namespace Game::Views::Hud

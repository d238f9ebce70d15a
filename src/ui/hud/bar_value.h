#pragma once

#include <cmath>

/// What a meter shows for a value that is not a number or is infinite, as a division by a bound of 0
/// would give: nothing, rather than a broken bar.
namespace Game::Views::Hud {

inline float BarValue(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace Game::Views::Hud

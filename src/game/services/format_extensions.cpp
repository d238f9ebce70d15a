/*
 * Shortens gem amounts for display, choosing plain digits, thousands or millions by size.
 */
#include "game/services/format_extensions.h"

#include "engine/math/numbers.h"

namespace Game::Extensions::FormatExtensions {

std::string ToMoneyFormat(int value)
{
    if (value < 10000)
        return std::to_string(value);
    // The cast to float keeps the fraction: 12345 becomes 12.345 and prints as "12.3 K".
    if (value < 1000000)
        return Engine::FormatPattern("{0:0.0} K", static_cast<float>(value) / 1000);
    return Engine::FormatPattern("{0:0.0} M", static_cast<float>(value) / 1000000);
}

} // namespace Game::Extensions::FormatExtensions

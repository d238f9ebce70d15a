/*
 * Reads colours written as "#RRGGBB" or "#RRGGBBAA" and writes them as eight digits without the
 * "#", which Parse would need put back.
 */
#include "engine/math/color.h"

#include "engine/math/numbers.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so falling short of the end means
    // bad text.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    // "#FF000080" splits into FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xFF) / 255.0f);
}

std::string Color::ToHex() const
{
    // Without the clamp, a channel above 1 could take more than two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine

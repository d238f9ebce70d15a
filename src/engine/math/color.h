#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green and blue as the screen shows them, and opacity, each 0..1. It starts as transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// Rgb(0x00BE1A).
    static constexpr Color Rgb(uint32_t hex, float alpha = 1)
    {
        return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const
    {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const
    {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const
    {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White = Color::Rgb(0xFFFFFF);
constexpr Color Black = Color::Rgb(0x000000);
constexpr Color Clear;
} // namespace Colors

} // namespace Engine

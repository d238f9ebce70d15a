/*
 * Does scalar arithmetic and turns numbers into text. The angle functions wrap through Repeat,
 * which leans on DivideOr for a zero length, and the conversions to int end in ToInt, which
 * saturates. For text, floats pass through AsWritten before Digits rounds them, so FormatFixed and
 * a pattern with fixed digits agree on halves.
 */
#include "engine/math/numbers.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Engine {
namespace {

std::string Digits(double value, int wholeDigits, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * unit) / unit;
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    // The sign stands outside the padded width and is dropped when rounding leaves nothing: -5 as
    // "00" gives "-05", and -0.04 as "0.0" gives "0.0".
    return fmt::format("{}{:0{}.{}f}", value < 0 && rounded > 0 ? "-" : "", rounded, width, decimals);
}

/// The number that a float stands for: 1.15f is a half, although its bits lie just below. The nudge
/// keeps it one when it is scaled.
double AsWritten(float value)
{
    return std::strtod(fmt::format("{:.7g}", value).c_str(), nullptr) * (1 + 1e-12);
}

std::string Fill(const std::string& pattern, double value, const std::string& shortest)
{
    const size_t open = pattern.find("{0");
    const size_t close = pattern.find('}', open);
    // Without "{0" the second search starts at npos and fails too, so this one test covers both.
    if (close == std::string::npos)
        return pattern;
    std::string text = shortest;
    if (pattern[open + 2] == ':') {
        const std::string digits = pattern.substr(open + 3, close - open - 3);
        const size_t point = std::min(digits.find('.'), digits.size());
        const size_t decimals = point < digits.size() ? digits.size() - point - 1 : 0;
        text = Digits(value, static_cast<int>(Clamp<size_t>(point, 1, 16)),
                      static_cast<int>(Clamp<size_t>(decimals, 0, 9)));
    }
    return pattern.substr(0, open) + text + pattern.substr(close + 1);
}

} // namespace

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, 3 * t * t - 2 * t * t * t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length)
{
    // Repeat(-30, 360) takes off floor(-0.083) = -1 lengths and gives 330; a length of 0 gives 0.
    return Clamp(value - std::floor(DivideOr(value, length, 0)) * length, 0.0f, length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float DivideOr(float dividend, float divisor, float fallback)
{
    const float quotient = dividend / divisor;
    return std::isfinite(quotient) ? quotient : fallback;
}

int ToInt(float value)
{
    // Clamped as a double, because a float cannot hold INT32_MAX and would round it up beyond the
    // range of int.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

int FloorToInt(float value)
{
    return ToInt(std::floor(value));
}
int CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}
float Round(float value)
{
    return std::nearbyint(value);
}
double Round(double value)
{
    return std::nearbyint(value);
}
int RoundToInt(float value)
{
    return ToInt(Round(value));
}

std::string FormatFixed(float value, int decimals)
{
    return Digits(AsWritten(value), 1, decimals);
}

std::string FormatPattern(const std::string& pattern, float value)
{
    return Fill(pattern, AsWritten(value), fmt::format("{}", value));
}

std::string FormatPattern(const std::string& pattern, int value)
{
    return Fill(pattern, value, std::to_string(value));
}

} // namespace Engine

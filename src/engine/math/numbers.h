#pragma once

#include <cmath>
#include <cstdint>
#include <string>

/// Single-precision arithmetic with no undefined corner. Angles are degrees unless a name says radians.
namespace Engine {

constexpr float Pi = 3.1415927f;

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// Min wins over max when they cross.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// For floats, vectors and colours. Lerp keeps t within 0..1.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Lerp at 3t² − 2t³.
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);

/// The value wrapped into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in −180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// The quotient, or the fallback where it would be infinite or NaN.
float DivideOr(float dividend, float divisor, float fallback);

/// Toward zero. Saturates at the ends of the integer range, and NaN gives 0; so do the three below.
int ToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// To the nearest, halves to the even neighbour.
float Round(float value);
double Round(double value);
int RoundToInt(float value);

/// The nearest 32-bit value, for sums and products worked out in 64 bits.
constexpr int Saturate(int64_t value)
{
    return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// With a fixed number of decimals and halves away from zero, as the format "0.0" shows 1.25: "1.3".
std::string FormatFixed(float value, int decimals);

/// Fills a pattern from the assets: "{0}" is the shortest form, "{0:0.0}" and "{0:00}" fix the digits.
std::string FormatPattern(const std::string& pattern, float value);
std::string FormatPattern(const std::string& pattern, int value);

} // namespace Engine

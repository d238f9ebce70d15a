/*
 * Maps progress from 0 to 1 onto eased progress that also starts at 0 and ends at 1, up to
 * rounding. The Out forms mirror the In forms as 1 - In(1 - p), and the InOut forms join two
 * half-size curves at p = 0.5. Interpolate applies a chosen curve to a range of values.
 */
#include "framework/animation/easing.h"

#include "engine/math/numbers.h"

#include <cmath>

namespace Corvix::Animation::Easing {
namespace {

using Engine::Pi;

constexpr float HalfPi = Pi / 2;
constexpr float ElasticTurn = 13 * Pi / 2;

float Exp2(float exponent)
{
    return std::pow(2.0f, exponent);
}

/// The overshoot shared by the Back easings.
float Back(float f)
{
    // The sine pulls the curve below zero first: at 0.5 it gives 0.125 - 0.5 = -0.375.
    return f * f * f - f * std::sin(f * Pi);
}

float SlowBack(float f)
{
    return f * f - f * std::sin(f * Pi);
}

} // namespace

float Linear(float p)
{
    return p;
}

float QuadIn(float p)
{
    return p * p;
}

float QuadOut(float p)
{
    return -(p - 2) * p;
}

float QuadInOut(float p)
{
    return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1;
}

float CubicIn(float p)
{
    return p * p * p;
}

float CubicOut(float p)
{
    const float f = p - 1;
    return f * f * f + 1;
}

float CubicInOut(float p)
{
    if (p < 0.5f)
        return 4 * p * p * p;
    // Runs from -1 to 0 over the second half: 0.75 gives f = -0.5 and a result of 0.9375.
    const float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}

float QuartIn(float p)
{
    return p * p * p * p;
}

float QuartOut(float p)
{
    const float f = p - 1;
    // The factor (1 - p) is -f, which supplies the minus sign that an even power loses.
    return f * f * f * (1 - p) + 1;
}

float QuartInOut(float p)
{
    if (p < 0.5f)
        return 8 * p * p * p * p;
    const float f = p - 1;
    return -8 * f * f * f * f + 1;
}

float QuintIn(float p)
{
    return p * p * p * p * p;
}

float QuintOut(float p)
{
    const float f = p - 1;
    return f * f * f * f * f + 1;
}

float QuintInOut(float p)
{
    if (p < 0.5f)
        return 16 * p * p * p * p * p;
    const float f = 2 * p - 2;
    return 0.5f * f * f * f * f * f + 1;
}

float SineIn(float p)
{
    return std::sin((p - 1) * HalfPi) + 1;
}

float SineOut(float p)
{
    return std::sin(p * HalfPi);
}

float SineInOut(float p)
{
    return 0.5f * (1 - std::cos(p * Pi));
}

float CircIn(float p)
{
    return 1 - std::sqrt(1 - p * p);
}

float CircOut(float p)
{
    return std::sqrt((2 - p) * p);
}

float CircInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
    return 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float ExpoIn(float p)
{
    // The power alone would start at 2^-10, about 0.001, so zero is returned as it is.
    return p == 0 ? p : Exp2(10 * (p - 1));
}

float ExpoOut(float p)
{
    return p == 1 ? p : 1 - Exp2(-10 * p);
}

float ExpoInOut(float p)
{
    if (p == 0 || p == 1)
        return p;
    if (p < 0.5f)
        return 0.5f * Exp2(20 * p - 10);
    return -0.5f * Exp2(-20 * p + 10) + 1;
}

float ElasticIn(float p)
{
    // The sine makes 3.25 turns and so ends at 1, while the power swells its swings.
    return std::sin(ElasticTurn * p) * Exp2(10 * (p - 1));
}

float ElasticOut(float p)
{
    return std::sin(-ElasticTurn * (p + 1)) * Exp2(-10 * p) + 1;
}

float ElasticInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * std::sin(ElasticTurn * (2 * p)) * Exp2(10 * (2 * p - 1));
    return 0.5f * (std::sin(-ElasticTurn * (2 * p)) * Exp2(-10 * (2 * p - 1)) + 2);
}

float BackIn(float p)
{
    return Back(p);
}

float BackOut(float p)
{
    return 1 - Back(1 - p);
}

float BackInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * Back(2 * p);
    // At 0.75 this gives 0.5 * 1.375 + 0.5 = 1.1875, past the target before it settles.
    return 0.5f * (1 - Back(1 - (2 * p - 1))) + 0.5f;
}

float SlowBackIn(float p)
{
    return SlowBack(p);
}

float SlowBackOut(float p)
{
    return 1 - SlowBack(1 - p);
}

float BounceIn(float p)
{
    return 1 - BounceOut(1 - p);
}

float BounceOut(float p)
{
    // Four parabolas meet at height 1, at 4/11, 8/11 and 0.9; each join is a bounce.
    if (p < 4.0f / 11)
        return (121.0f / 16) * p * p;
    if (p < 8.0f / 11)
        return (363.0f / 40) * p * p - (99.0f / 10) * p + 17.0f / 5;
    if (p < 0.9f)
        return (4356.0f / 361) * p * p - (35442.0f / 1805) * p + 16061.0f / 1805;
    return (54.0f / 5) * p * p - (513.0f / 25) * p + 268.0f / 25;
}

float BounceInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * (1 - BounceOut(1 - 2 * p));
    return 0.5f * BounceOut(2 * p - 1) + 0.5f;
}

float Interpolate(float from, float to, float elapsed, float duration, Function easing)
{
    // A null easing means Linear. The ratio is not clamped, so elapsed should stay within a
    // duration above zero. From 10 to 20, a quarter through with QuadIn, gives 10.625.
    return from + (to - from) * (easing ? easing : Linear)(elapsed / duration);
}

} // namespace Corvix::Animation::Easing

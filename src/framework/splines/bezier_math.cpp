/*
 * Evaluates Bezier points and the cubic derivative directly from their polynomial weights, with u
 * as the share left over from t.
 */
#include "framework/splines/bezier_math.h"

#include <algorithm>

namespace Corvix::Splines::Utils::BezierMath {

using Engine::Vec3;

Vec3 GetQuadraticBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 GetCubicBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    // At t = 0 this is 3 * (p1 - p0), so the first handle sets the starting velocity.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

} // namespace Corvix::Splines::Utils::BezierMath

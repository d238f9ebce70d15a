/*
 * Evaluates a cubic curve from four local points through BezierMath and converts the results to
 * world space; direction is the normalized velocity.
 */
#include "framework/splines/bezier_curve.h"

#include "engine/scene/entity.h"
#include "framework/splines/bezier_math.h"

namespace Corvix::Splines::Components {

using Engine::Vec3;

void BezierCurve::Reset()
{
    _points = {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)};
}

Vec3 BezierCurve::GetPoint(float t) const
{
    return GetEntity().LocalToWorld(
        Utils::BezierMath::GetCubicBezierPoint(_points[0], _points[1], _points[2], _points[3], t));
}

Vec3 BezierCurve::GetVelocity(float t) const
{
    // LocalToWorld treats the derivative as a point and so adds the entity's position; subtracting
    // it leaves a pure vector.
    return GetEntity().LocalToWorld(
               Utils::BezierMath::GetFirstDerivative(_points[0], _points[1], _points[2], _points[3], t)) -
           GetEntity().Position();
}

Vec3 BezierCurve::GetDirection(float t) const
{
    return Engine::Normalized(GetVelocity(t));
}

} // namespace Corvix::Splines::Components

/*
 * Edits and samples a chain of cubic curves kept in one shared point list. Edits to points and
 * modes end in EnforceMode, which moves the handle opposite the edited one to satisfy the knot's
 * mode. Sampling goes through SelectCurve, which turns the overall t into a first point and a
 * local t for BezierMath. With the loop on, the first and last knots are stored twice and must be
 * kept equal in position and mode.
 */
#include "framework/splines/bezier_spline.h"

#include "engine/scene/entity.h"
#include "framework/splines/bezier_math.h"

#include <algorithm>
#include <cmath>

namespace Corvix::Splines::Components {

using Constants::BezierControlPointMode;
using Engine::Vec3;

void BezierSpline::Reset()
{
    _points = {Vec3(0, 0, 0.2f), Vec3(0, 0, 0.4f), Vec3(0, 0, 0.6f), Vec3(0, 0, 0.8f)};
    _modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void BezierSpline::SetLoop(bool loop)
{
    _loop = loop;
    if (loop) {
        // The mode is copied first because SetControlPoint ends by enforcing it. Setting point 0
        // to itself gives a zero delta, so what it does is copy the point to the end and tie the
        // handles.
        _modes[static_cast<size_t>(LastKnot())] = _modes[0];
        SetControlPoint(0, _points[0]);
    }
}

void BezierSpline::SetControlPoint(int index, Vec3 point)
{
    const int count = ControlPointCount();
    auto at = [this](int i) -> Vec3& { return _points[static_cast<size_t>(i)]; };
    // Multiples of 3 are knots; adding the same delta to the neighbouring handles keeps their
    // offsets from the knot.
    if (index % 3 == 0) {
        const Vec3 delta = point - at(index);
        if (_loop) {
            // Both ends are one knot here, so its handles are points 1 and count - 2, and the twin
            // end point must follow.
            if (index == 0) {
                at(1) += delta;
                at(count - 2) += delta;
                at(count - 1) = point;
            } else if (index == count - 1) {
                at(0) = point;
                at(1) += delta;
                at(index - 1) += delta;
            } else {
                at(index - 1) += delta;
                at(index + 1) += delta;
            }
        } else {
            if (index > 0)
                at(index - 1) += delta;
            if (index + 1 < count)
                at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const
{
    // A knot and its two handles share a mode: indices 2, 3 and 4 all give 1.
    return _modes[static_cast<size_t>((index + 1) / 3)];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode)
{
    const int knot = (index + 1) / 3;
    _modes[static_cast<size_t>(knot)] = mode;
    if (_loop) {
        if (knot == 0)
            _modes[static_cast<size_t>(LastKnot())] = mode;
        else if (knot == LastKnot())
            _modes[0] = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index)
{
    const int knot = (index + 1) / 3;
    const BezierControlPointMode mode = _modes[static_cast<size_t>(knot)];
    // The end knots of an open spline have one handle, so there is nothing to tie.
    if (mode == BezierControlPointMode::Free || (!_loop && (knot == 0 || knot == LastKnot())))
        return;

    const int count = ControlPointCount();
    const int middle = knot * 3;
    int fixed = 0;
    int enforced = 0;
    // The edited handle stays fixed and the other moves; for the knot itself the handle before it
    // stays. Neighbours past an end wrap over the duplicated knot: with 7 points, knot 0 uses 5
    // and 1.
    if (index <= middle) {
        fixed = middle - 1 < 0 ? count - 2 : middle - 1;
        enforced = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixed = middle + 1 >= count ? 1 : middle + 1;
        enforced = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    const Vec3 centre = _points[static_cast<size_t>(middle)];
    Vec3 tangent = centre - _points[static_cast<size_t>(fixed)];
    // Aligned keeps the moved handle's own distance from the knot; Mirrored uses the fixed
    // handle's offset unchanged.
    if (mode == BezierControlPointMode::Aligned)
        tangent = Engine::Normalized(tangent) * glm::distance(centre, _points[static_cast<size_t>(enforced)]);
    _points[static_cast<size_t>(enforced)] = centre + tangent;
}

std::pair<size_t, float> BezierSpline::SelectCurve(float t) const
{
    // Handled apart because scaling t = 1 would select a curve beyond the last.
    if (t >= 1)
        return {_points.size() - PointsInCurve, 1.0f};
    // With two curves, t = 0.75 becomes 1.5: curve 1, first point 3, local t 0.5.
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
    const int curve = static_cast<int>(std::floor(t));
    return {static_cast<size_t>(curve) * 3, t - static_cast<float>(curve)};
}

Vec3 BezierSpline::GetPoint(float t) const
{
    const auto [i, local] = SelectCurve(t);
    return GetEntity().LocalToWorld(Utils::BezierMath::GetCubicBezierPoint(
        _points[i], _points[i + 1], _points[i + 2], _points[i + 3], local));
}

Vec3 BezierSpline::GetVelocity(float t) const
{
    const auto [i, local] = SelectCurve(t);
    return GetEntity().LocalToWorld(Utils::BezierMath::GetFirstDerivative(
               _points[i], _points[i + 1], _points[i + 2], _points[i + 3], local)) -
           GetEntity().Position();
}

Vec3 BezierSpline::GetDirection(float t) const
{
    return Engine::Normalized(GetVelocity(t));
}

void BezierSpline::AddCurve()
{
    // Read before the points are added, since LastKnot is worked out from their count.
    const BezierControlPointMode lastMode = _modes[static_cast<size_t>(LastKnot())];
    Vec3 point = _points.back();
    for (int i = 0; i < 3; ++i) {
        point.z += DefaultStep;
        _points.push_back(point);
    }
    const auto knot = static_cast<size_t>(LastKnot());
    if (_modes.size() <= knot)
        _modes.resize(knot + 1);
    _modes[knot] = lastMode;
    // Index count - 4 is the former last knot, now an inner one; its old handle stays and the new
    // one is adjusted.
    EnforceMode(ControlPointCount() - 4);
    if (_loop) {
        // The new end takes over the first knot's position and mode, then the handles across the
        // join are tied.
        _points.back() = _points[0];
        _modes[knot] = _modes[0];
        EnforceMode(0);
    }
}

void BezierSpline::RemoveCurve()
{
    if (_points.size() >= 5)
        _points.resize(_points.size() - 3);
}

} // namespace Corvix::Splines::Components

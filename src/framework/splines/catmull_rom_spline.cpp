/*
 * Samples a curve through control points using cubic Hermite segments. The setters store their
 * input and rebuild the samples at once through GenerateSplinePoints, so GetPoints matches the
 * latest settings. That method picks the ends and slopes of each segment, and PointAt turns them
 * into position, tangent and normal.
 */
#include "framework/splines/catmull_rom_spline.h"

#include <stdexcept>

namespace Corvix::Splines::DataTypes {

using Engine::Vec3;

namespace {

CatmullRomSplinePoint PointAt(Vec3 start, Vec3 end, Vec3 m0, Vec3 m1, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    CatmullRomSplinePoint point;
    // Hermite weights: at t = 0.5 the ends count 0.5 each, m0 0.125 and m1 -0.125.
    point.Position =
        (2 * t3 - 3 * t2 + 1) * start + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * end + (t3 - t2) * m1;
    point.Tangent = Engine::Normalized((6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * m0 +
                                       (6 * t - 6 * t2) * end + (3 * t2 - 2 * t) * m1);
    // The cross product with the y axis is at right angles to both, which makes the normal level.
    point.Normal = Engine::Normalized(glm::cross(point.Tangent, Engine::Axis::Y)) / 2.0f;
    return point;
}

void RequireValid(const std::vector<Vec3>& controlPoints, int resolution)
{
    if (controlPoints.empty())
        throw std::invalid_argument("controlPoints: a spline needs at least one control point");
    // An open spline's last segment divides by resolution - 1, which would be 0 for a resolution
    // of 1.
    if (resolution < 2)
        throw std::invalid_argument("resolution: a spline needs at least 2 points to a segment");
}

} // namespace

void CatmullRomSpline::Setup(std::vector<Vec3> controlPoints, int resolution, bool closed)
{
    RequireValid(controlPoints, resolution);
    _controlPoints = std::move(controlPoints);
    _resolution = resolution;
    _isClosed = closed;
    GenerateSplinePoints();
}

void CatmullRomSpline::SetControlPoints(std::vector<Vec3> controlPoints)
{
    // Checked before anything is stored, so a throw leaves the earlier spline intact.
    RequireValid(controlPoints, _resolution);
    _controlPoints = std::move(controlPoints);
    GenerateSplinePoints();
}

void CatmullRomSpline::SetControlPoint(int index, Vec3 point)
{
    _controlPoints.at(static_cast<size_t>(index)) = point;
    GenerateSplinePoints();
}

void CatmullRomSpline::SetResolution(int resolution)
{
    RequireValid(_controlPoints, resolution);
    _resolution = resolution;
    GenerateSplinePoints();
}

void CatmullRomSpline::SetIsClosed(bool closed)
{
    _isClosed = closed;
    GenerateSplinePoints();
}

void CatmullRomSpline::GenerateSplinePoints()
{
    _splinePoints.clear();
    const int count = static_cast<int>(_controlPoints.size());
    // A single control point on an open spline gives no segments, and so no samples.
    const int segments = _isClosed ? count : count - 1;
    // Wraps indices on both sides: with 4 points, -1 gives 3 and 5 gives 1.
    auto at = [&](int i) { return _controlPoints[static_cast<size_t>((i % count + count) % count)]; };
    for (int i = 0; i < segments; ++i) {
        const Vec3 start = at(i);
        const Vec3 end = at(i + 1);
        const bool opensHere = !_isClosed && i == 0;
        const bool endsHere = !_isClosed && i == segments - 1;
        // A slope is half the span between a point's two neighbours; at an open end, with one
        // neighbour, it is the segment itself.
        const Vec3 m0 = opensHere ? end - start : (end - at(i - 1)) * 0.5f;
        const Vec3 m1 = endsHere ? end - start : (at(i + 2) - start) * 0.5f;
        // Other segments stop one step short, as the next begins at that point. At resolution 10
        // they run from 0 to 0.9, while an open spline's last runs in ninths up to 1.
        const float last = endsHere ? static_cast<float>(_resolution - 1) : static_cast<float>(_resolution);
        for (int j = 0; j < _resolution; ++j)
            _splinePoints.push_back(PointAt(start, end, m0, m1, static_cast<float>(j) / last));
    }
}

} // namespace Corvix::Splines::DataTypes

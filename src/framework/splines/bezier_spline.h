#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/splines/spline_constants.h"

#include <vector>

/// Cubic Bezier curves joined end to end, in the entity's space: points 3c to 3c + 3 make curve c, so
/// every third point is a knot shared by two curves, with a handle on either side. Each knot has a
/// mode that ties its handles; a looped spline's last knot is its first. It answers in world space,
/// for t from 0 (the first point) to 1 (the last).
namespace Corvix::Splines::Components {

class BezierSpline : public Engine::Component {
public:
    static constexpr int PointsInCurve = 4;
    static constexpr float DefaultStep = 0.2f;

    explicit BezierSpline(Engine::Entity& entity) : Component(entity) { Reset(); }

    bool Loop() const { return _loop; }
    /// Turning the loop on makes the last knot the first.
    void SetLoop(bool loop);
    bool LockY() const { return _lockY; }
    void SetLockY(bool lockY) { _lockY = lockY; }

    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }

    /// One curve of four points along z, both knots free.
    void Reset();
    Engine::Vec3 GetControlPoint(int index) const { return _points[static_cast<size_t>(index)]; }
    /// A knot takes its handles along.
    void SetControlPoint(int index, Engine::Vec3 point);
    Constants::BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, Constants::BezierControlPointMode mode);

    Engine::Vec3 GetPoint(float t) const;
    Engine::Vec3 GetVelocity(float t) const;
    Engine::Vec3 GetDirection(float t) const;

    /// Three more points, each DefaultStep further along z, with the last knot's mode.
    void AddCurve();
    /// Drops the last curve, keeping at least one.
    void RemoveCurve();

private:
    /// The first point of the curve at t, and t along that curve.
    std::pair<size_t, float> SelectCurve(float t) const;
    void EnforceMode(int index);
    int LastKnot() const { return CurveCount(); }

    std::vector<Engine::Vec3> _points;
    /// One per knot; after RemoveCurve it keeps the modes of the knots that went.
    std::vector<Constants::BezierControlPointMode> _modes;
    bool _loop = false;
    /// Kept for the authoring tool, which may keep the points level.
    bool _lockY = false;
};

} // namespace Corvix::Splines::Components

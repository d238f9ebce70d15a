#pragma once

#include "engine/math/vectors.h"

#include <vector>

/// A Catmull-Rom spline through its control points, sampled into points with tangents and normals:
/// `_resolution` points to each segment between neighbouring control points, and one segment more
/// from the last back to the first when it is closed. An open spline's last sample is its last point.
namespace Corvix::Splines::DataTypes {

struct CatmullRomSplinePoint {
    Engine::Vec3 Position;
    /// Of unit length.
    Engine::Vec3 Tangent;
    /// Level and across the tangent, half a unit long.
    Engine::Vec3 Normal;
};

class CatmullRomSpline {
public:
    CatmullRomSpline() = default;

    /// Throws std::invalid_argument for no control points or a resolution below 2.
    void Setup(std::vector<Engine::Vec3> controlPoints, int resolution, bool closed);

    void SetControlPoints(std::vector<Engine::Vec3> controlPoints);
    void SetControlPoint(int index, Engine::Vec3 point);
    void SetResolution(int resolution);
    void SetIsClosed(bool closed);

    Engine::Vec3 GetControlPoint(int index) const { return _controlPoints.at(static_cast<size_t>(index)); }
    const std::vector<CatmullRomSplinePoint>& GetPoints() const { return _splinePoints; }

private:
    void GenerateSplinePoints();

    int _resolution = 2;
    bool _isClosed = false;
    std::vector<Engine::Vec3> _controlPoints;
    std::vector<CatmullRomSplinePoint> _splinePoints;
};

} // namespace Corvix::Splines::DataTypes

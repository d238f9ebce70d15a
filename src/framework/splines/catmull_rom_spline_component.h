#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/splines/catmull_rom_spline.h"

#include <vector>

/// A Catmull-Rom spline placed in a scene: it sets its spline up from its control points when the scene
/// starts, and offers the lines that the authoring tool draws over it.
namespace Corvix::Splines::Components {

struct CatmullRomSplineComponentParts {
    int _resolution = 10;
    bool _isClosed = false;
    std::vector<Engine::Vec3> _controlPoints;
    Engine::Color _color = Engine::Color::Rgb(0xFFFFFF);
};

class CatmullRomSplineComponent : public Engine::WithParts<CatmullRomSplineComponentParts> {
public:
    using WithParts::WithParts;

    struct DebugLine {
        Engine::Vec3 from;
        Engine::Vec3 to;
        Engine::Color color;
    };

    int ControlPointsCount() const { return static_cast<int>(_controlPoints.size()); }
    Engine::Vec3 GetControlPoint(int index) const { return _controlPoints.at(static_cast<size_t>(index)); }
    void SetControlPoint(int index, Engine::Vec3 position)
    {
        _controlPoints.at(static_cast<size_t>(index)) = position;
    }
    const DataTypes::CatmullRomSpline& Spline() const { return _spline; }

    /// The spline from sample to sample, and each sample's tangent and normal, all in its colour.
    std::vector<DebugLine> DebugLines() const;

private:
    void Started() override;

    DataTypes::CatmullRomSpline _spline;
};

} // namespace Corvix::Splines::Components

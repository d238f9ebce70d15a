/*
 * Passes the scene's control points to the spline at start and turns its samples into coloured
 * line segments.
 */
#include "framework/splines/catmull_rom_spline_component.h"

namespace Corvix::Splines::Components {

void CatmullRomSplineComponent::Started()
{
    // Setup throws for an empty list, so a component without points keeps an empty spline.
    if (!_controlPoints.empty())
        _spline.Setup(_controlPoints, _resolution, _isClosed);
}

std::vector<CatmullRomSplineComponent::DebugLine> CatmullRomSplineComponent::DebugLines() const
{
    std::vector<DebugLine> lines;
    const auto& points = _spline.GetPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        // The first sample has no predecessor to join, so n samples give 3n - 1 lines.
        if (i > 0)
            lines.push_back({points[i - 1].Position, points[i].Position, _color});
        lines.push_back({points[i].Position, points[i].Position + points[i].Tangent, _color});
        lines.push_back({points[i].Position, points[i].Position + points[i].Normal, _color});
    }
    return lines;
}

} // namespace Corvix::Splines::Components

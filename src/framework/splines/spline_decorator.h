#pragma once

#include "engine/scene/object_template.h"
#include "framework/splines/bezier_spline.h"

#include <vector>

/// Places `_frequency` copies of a template along a spline, evenly by the spline's parameter, as
/// children of its own entity, tagged "Unselectable" so that the authoring tool's picking passes them.
/// It lays them out when it is created, unless in realtime mode, where whoever drives it calls Redraw.
namespace Corvix::Splines::Components {

struct SplineDecoratorParts {
    BezierSpline& _spline;
    Engine::ObjectTemplate<Engine::Entity> _template;
    int _frequency = 0;
    bool _lookForward = false;
    bool _realtimeMode = false;
};

class SplineDecorator : public Engine::WithParts<SplineDecoratorParts> {
public:
    static constexpr const char* UnselectableTag = "Unselectable";

    using WithParts::WithParts;

    bool RealtimeMode() const { return _realtimeMode; }
    void SetRealtimeMode(bool realtimeMode) { _realtimeMode = realtimeMode; }
    const std::vector<Engine::Weak<Engine::Entity>>& Items() const { return _items; }

    /// Makes or drops items to match the frequency, and places them all. Nothing without a template or
    /// with a frequency below 1. A single item on an open spline sits at its start.
    void Redraw();
    /// Destroys every child at once.
    void Clear();

private:
    void Created() override;

    std::vector<Engine::Weak<Engine::Entity>> _items;
};

} // namespace Corvix::Splines::Components

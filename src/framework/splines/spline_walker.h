#pragma once

#include "engine/scene/component.h"
#include "framework/splines/bezier_spline.h"

/// Moves its entity along a spline in `_duration` seconds of scaled time, placing it at the spline's
/// world point as its local position, and with look-forward turns it along the way.
namespace Corvix::Splines::Components {

struct SplineWalkerParts {
    BezierSpline& _spline;
    Constants::SplineWalkerMode _mode = Constants::SplineWalkerMode::Once;
    float _duration = 1;
    bool _lookForward = false;
};

class SplineWalker : public Engine::WithParts<SplineWalkerParts> {
public:
    using WithParts::WithParts;

    /// 0..1 along the spline.
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    bool IsGoingForward() const { return _goingForward; }

    /// One frame's move, and the pose it gives.
    void Advance(float deltaTime);

private:
    void Update() override;

    float _progress = 0;
    bool _goingForward = true;
};

} // namespace Corvix::Splines::Components

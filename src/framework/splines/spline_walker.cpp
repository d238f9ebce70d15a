/*
 * Each frame changes a progress value by the time passed over the duration and poses the entity
 * from it; past an end, the mode decides whether the walk stops, wraps round or turns back.
 */
#include "framework/splines/spline_walker.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace Corvix::Splines::Components {

using Constants::SplineWalkerMode;

void SplineWalker::Update()
{
    Advance(Engine::Time::DeltaTime());
}

void SplineWalker::Advance(float deltaTime)
{
    if (_goingForward) {
        _progress += deltaTime / _duration;
        if (_progress > 1) {
            if (_mode == SplineWalkerMode::Once) {
                // Later frames are clamped here again, so the entity goes on being placed at the
                // spline's end.
                _progress = 1;
            } else if (_mode == SplineWalkerMode::Loop) {
                _progress -= 1;
            } else {
                // The overshoot is reflected: a progress of 1.1 becomes 0.9, now going backward.
                _progress = 2 - _progress;
                _goingForward = false;
            }
        }
    } else {
        _progress -= deltaTime / _duration;
        if (_progress < 0) {
            _progress = -_progress;
            _goingForward = true;
        }
    }
    const Engine::Vec3 position = _spline.GetPoint(_progress);
    GetEntity().SetLocalPosition(position);
    if (_lookForward)
        GetEntity().LookAt(position + _spline.GetDirection(_progress));
}

} // namespace Corvix::Splines::Components

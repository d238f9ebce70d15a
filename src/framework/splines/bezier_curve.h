#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <array>

/// One cubic Bezier curve of four points in its entity's space; it answers in world space.
namespace Corvix::Splines::Components {

class BezierCurve : public Engine::Component {
public:
    explicit BezierCurve(Engine::Entity& entity) : Component(entity) { Reset(); }

    std::array<Engine::Vec3, 4>& Points() { return _points; }

    /// Four points along x, 1 to 4.
    void Reset();
    Engine::Vec3 GetPoint(float t) const;
    /// Per unit of t, in world space.
    Engine::Vec3 GetVelocity(float t) const;
    Engine::Vec3 GetDirection(float t) const;

private:
    std::array<Engine::Vec3, 4> _points;
};

} // namespace Corvix::Splines::Components

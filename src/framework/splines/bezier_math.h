#pragma once

#include "engine/math/vectors.h"

/// Bezier curves of three and four points. The parameter is clamped to 0..1: 0 is the first point,
/// 1 the last.
namespace Corvix::Splines::Utils::BezierMath {

Engine::Vec3 GetQuadraticBezierPoint(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float t);
Engine::Vec3 GetCubicBezierPoint(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t);
/// The cubic curve's velocity at t, per unit of t.
Engine::Vec3 GetFirstDerivative(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t);

} // namespace Corvix::Splines::Utils::BezierMath

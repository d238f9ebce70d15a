#pragma once

#include "engine/math/vectors.h"

/// Copies of vectors with one or two components changed. Angles are Euler degrees, applied as the
/// engine applies them (z, then x, then y).
namespace Corvix::Basics::Extensions {

using Engine::Vec2;
using Engine::Vec3;

inline Vec3 SetX(Vec3 v, float x)
{
    return {x, v.y, v.z};
}
inline Vec3 SetY(Vec3 v, float y)
{
    return {v.x, y, v.z};
}
inline Vec3 SetZ(Vec3 v, float z)
{
    return {v.x, v.y, z};
}
inline Vec3 SetXY(Vec3 v, float x, float y)
{
    return {x, y, v.z};
}
inline Vec3 AddX(Vec3 v, float d)
{
    return {v.x + d, v.y, v.z};
}
inline Vec3 AddY(Vec3 v, float d)
{
    return {v.x, v.y + d, v.z};
}
inline Vec3 AddZ(Vec3 v, float d)
{
    return {v.x, v.y, v.z + d};
}
inline Vec3 SubstractX(Vec3 v, float d)
{
    return AddX(v, -d);
}
inline Vec3 SubstractY(Vec3 v, float d)
{
    return AddY(v, -d);
}
inline Vec3 SubstractZ(Vec3 v, float d)
{
    return AddZ(v, -d);
}
inline Vec3 ToScaleVector(float value)
{
    return Vec3(value);
}
inline Vec3 Invert(Vec3 v)
{
    return -v;
}

Vec3 RotateTo(Vec3 v, float x, float y, float z);
inline Vec3 RotateToX(Vec3 v, float x)
{
    return RotateTo(v, x, 0, 0);
}
inline Vec3 RotateToY(Vec3 v, float y)
{
    return RotateTo(v, 0, y, 0);
}
inline Vec3 RotateToZ(Vec3 v, float z)
{
    return RotateTo(v, 0, 0, z);
}

/// |x| when y is 0, |y| when x is 0, else the length.
float GetMagnitude(Vec2 v);

} // namespace Corvix::Basics::Extensions

#pragma once

#include "engine/math/vectors.h"

namespace Engine {

/// An upright rectangle, by its lowest corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }

    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }

    bool Overlaps(const Rect& other) const
    {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y &&
               other.min.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine

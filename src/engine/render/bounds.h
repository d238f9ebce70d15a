#pragma once

#include "engine/math/vectors.h"

#include <limits>

namespace Engine {

/// An upright box, by its lowest and highest corners. A new one is empty: it holds no point, and
/// the first point it takes makes it a box of no size.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }

    void Encapsulate(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Encapsulate(const Bounds& other)
    {
        if (!other.IsEmpty()) {
            Encapsulate(other.min);
            Encapsulate(other.max);
        }
    }

    /// The upright box around this one after the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const
    {
        if (IsEmpty())
            return {};
        const Vec3 center = TransformPoint(matrix, Center());
        const Vec3 half = (max - min) * 0.5f;
        Vec3 extent;
        for (int axis = 0; axis < 3; ++axis)
            extent[axis] = std::abs(matrix[0][axis]) * half.x + std::abs(matrix[1][axis]) * half.y +
                           std::abs(matrix[2][axis]) * half.z;
        return {center - extent, center + extent};
    }
};

} // namespace Engine

#pragma once

#include "engine/math/vectors.h"

#include <vector>

namespace Engine {

/// A smooth line through keys (time, value), given in rising time. It never overshoots a key, is
/// straight when there are only two, and keeps the end values outside them. With no key it is 0.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

} // namespace Engine

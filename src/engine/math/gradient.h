#pragma once

#include "engine/math/color.h"

#include <vector>

namespace Engine {

/// Colours blended along a line, from keys given in rising time. It keeps the end colours outside
/// them, and is white with no key.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

} // namespace Engine

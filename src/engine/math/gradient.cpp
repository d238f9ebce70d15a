/*
 * Finds the first pair of keys whose later one lies beyond the time and blends them; Lerp's clamp
 * holds the first colour before the keys.
 */
#include "engine/math/gradient.h"

#include "engine/math/numbers.h"

namespace Engine {

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Colors::White;
    for (size_t next = 1; next < keys.size(); ++next) {
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        if (!(time >= to.time))
            return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
    }
    return keys.back().color;
}

} // namespace Engine

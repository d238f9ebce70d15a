/*
 * Evaluates a keyed curve as a cubic span between the two keys around the time, with SlopeAt
 * giving the slope at either end.
 */
#include "engine/math/curve.h"

namespace Engine {
namespace {

float SlopeBetween(Vec2 from, Vec2 to)
{
    return DivideOr(to.y - from.y, to.x - from.x, 0);
}

/// The harmonic mean of the slopes on both sides, which keeps each span monotonic.
float SlopeAt(const std::vector<Vec2>& keys, size_t i)
{
    if (i == 0)
        return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[i - 1], keys[i]);
    if (i + 1 == keys.size())
        return before;
    const float after = SlopeBetween(keys[i], keys[i + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    if (!(time > keys.front().x))
        return keys.front().y;
    if (time >= keys.back().x)
        return keys.back().y;

    // The returns above leave at least two keys and a time before the last key, so this stops in
    // range, at a span wider than zero.
    size_t next = 1;
    while (keys[next].x <= time)
        ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    // How far each end slope departs from the straight line; both come to 0 when there are two
    // keys.
    const float leaving = SlopeAt(keys, next - 1) * span.x - span.y;
    const float arriving = SlopeAt(keys, next) * span.x - span.y;
    return from.y + span.y * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace Engine

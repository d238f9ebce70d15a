/*
 * Turns an image's sprite, colour and fill settings into quads or a polygon for the painter. Paint
 * settles the region and the rectangle first, then draws one quad itself or hands both on to the
 * sliced or the filled path. Without a sprite it paints the atlas's white region, so the colour
 * alone shows.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/painter.h"

#include <algorithm>
#include <vector>

namespace Engine::Ui {

Image::Image(Entity& entity, std::shared_ptr<Sprite> sprite) : Graphic(entity), _sprite(std::move(sprite)) {}

void Image::SetFillAmount(float amount)
{
    _fillAmount = Clamp01(amount);
}

void Image::SetNativeSize()
{
    if (_sprite)
        GetRect().SetSize(_sprite->size);
}

Vec2 Image::PreferredSize()
{
    return _sprite ? _sprite->size : Graphic::PreferredSize();
}

void Image::Paint(Painter& painter)
{
    const AtlasRegion& region = _sprite ? _sprite->region : Atlas::White();
    Rect rect = GetRect().LocalRect();
    // A sprite with a zero side would divide by zero below, so it keeps the full rectangle.
    if (_preserveAspect && _sprite && _sprite->size.x > 0 && _sprite->size.y > 0) {
        // The tighter axis decides: a 200×100 sprite in a 300×300 rectangle gets min(1.5, 3) = 1.5
        // and is drawn 300×150 about the centre.
        const float scale = std::min(rect.size.x / _sprite->size.x, rect.size.y / _sprite->size.y);
        const Vec2 size = _sprite->size * scale;
        rect = {rect.Center() - size * 0.5f, size};
    }
    switch (_type) {
    case Type::Sliced:
        // Without a sprite there are no borders to slice by, so the case falls through to the
        // plain quad.
        if (_sprite) {
            PaintSliced(painter, region, rect);
            break;
        }
        [[fallthrough]];
    case Type::Simple: painter.Quad(region, rect.min, rect.Max(), {0, 0}, {1, 1}, DrawnColor()); break;
    case Type::Filled: PaintFilled(painter, region, rect); break;
    }
}

void Image::PaintSliced(Painter& painter, const AtlasRegion& region, Rect rect)
{
    const Vec2 size = _sprite->size;
    Vec2 low(_sprite->border.x, _sprite->border.y);
    Vec2 high(_sprite->border.z, _sprite->border.w);
    // Corners that do not fit shrink together, as a rounded button narrower than its corners.
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 30 and 30 in a width of 40 shrink by 40/60 to 20 each, which leaves the
        // middle column no width.
        const float both = low[axis] + high[axis];
        if (both > rect.size[axis] && both > 0) {
            const float shrink = rect.size[axis] / both;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    const float xs[] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
    const float ys[] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
    // The picture is cut at the full borders even when the corners shrank, so a squeezed corner
    // still shows all of its art.
    const float us[] = {0, _sprite->border.x / size.x, 1 - _sprite->border.z / size.x, 1};
    const float vs[] = {0, _sprite->border.y / size.y, 1 - _sprite->border.w / size.y, 1};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            painter.Quad(region, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]}, DrawnColor());
}

void Image::PaintFilled(Painter& painter, const AtlasRegion& region, Rect rect)
{
    const float amount = _fillAmount;
    if (amount <= 0)
        return;
    // The same fractions cut the rectangle and the picture, so a bar is cropped, not squeezed:
    // 0.75 from origin 1 runs from 0.25 to 1.
    if (_fillMethod != FillMethod::Radial) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vec2 from(0), to(1);
        if (_fillOrigin == 0)
            to[axis] = amount;
        else
            from[axis] = 1 - amount;
        const Vec2 min = rect.min + rect.size * from;
        const Vec2 max = rect.min + rect.size * to;
        painter.Quad(region, min, max, from, to, DrawnColor());
        return;
    }
    // A sweep: the centre, then the rectangle's outline clockwise from the start to the end angle.
    const float start = _fillOrigin == 0 ? 0.0f : 0.5f;
    std::vector<Vec2> fractions{{0.5f, 0.5f}};
    auto pointAt = [](float turn) {
        // Where the ray at this fraction of a clockwise turn from straight up meets the unit square.
        const float angle = turn * 2 * Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component lands on the square's edge: an eighth of a turn gives
        // about (0.707, 0.707) × 0.707, the corner (1, 1).
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        return Vec2(0.5f) + direction * reach;
    };
    const float end = start + amount;
    fractions.push_back(pointAt(start));
    // The square's corners stand at odd eighths of a turn. The loop goes past 1 because a sweep
    // from the bottom can end at 1.5, and the strict comparisons avoid repeating a corner that is
    // already the start or end point.
    for (float corner = 0.125f; corner < 2; corner += 0.25f)
        if (corner > start && corner < end)
            fractions.push_back(pointAt(corner));
    fractions.push_back(pointAt(end));
    std::vector<Vec2> corners;
    for (const Vec2& fraction : fractions)
        corners.push_back(rect.min + rect.size * fraction);
    // A fan over a sweep wider than half a turn is not convex about its first corner, but is about the
    // centre, which comes first.
    painter.Polygon(region, corners, fractions, DrawnColor());
}

} // namespace Engine::Ui

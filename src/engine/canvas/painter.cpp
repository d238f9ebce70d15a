#include "engine/canvas/painter.h"

namespace Engine::Ui {

void Painter::Begin(const Mat4& toScreen, float alpha, Rect clip)
{
    _toScreen = toScreen;
    _alpha = alpha;
    _clip = clip;
}

void Painter::UsePage(int page)
{
    auto& batches = _list.batches;
    const auto end = static_cast<uint32_t>(_list.indices.size());
    if (!batches.empty() && batches.back().page == page && batches.back().clip == _clip)
        return;
    if (!batches.empty() && batches.back().indexCount == 0) {
        batches.back().page = page;
        batches.back().clip = _clip;
        return;
    }
    batches.push_back({page, _clip, end, 0});
}

uint32_t Painter::AddVertex(Vec2 local, Vec2 uv, Color color)
{
    const Vec2 screen = TransformPoint(_toScreen, Vec3(local, 0));
    _list.vertices.push_back({screen, uv, color.WithAlpha(color.a * _alpha)});
    return static_cast<uint32_t>(_list.vertices.size() - 1);
}

void Painter::Quad(const AtlasRegion& region, Vec2 min, Vec2 max, Vec2 uvFrom, Vec2 uvTo, Color color)
{
    if (color.a * _alpha <= 0 || min.x == max.x || min.y == max.y)
        return;
    const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const Vec2 fractions[] = {uvFrom, {uvFrom.x, uvTo.y}, uvTo, {uvTo.x, uvFrom.y}};
    Polygon(region, corners, fractions, color);
}

void Painter::Polygon(const AtlasRegion& region, std::span<const Vec2> corners,
                      std::span<const Vec2> fractions, Color color)
{
    if (corners.size() < 3 || color.a * _alpha <= 0)
        return;
    UsePage(region.page);
    const uint32_t first = AddVertex(corners[0], region.At(fractions[0]), color);
    for (size_t i = 1; i < corners.size(); ++i)
        AddVertex(corners[i], region.At(fractions[i]), color);
    // Clockwise on the screen faces the viewer; a fan keeps the corners' own turn.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
        _list.indices.insert(_list.indices.end(), {first, first + i, first + i + 1});
    _list.batches.back().indexCount += static_cast<uint32_t>(3 * (corners.size() - 2));
}

} // namespace Engine::Ui

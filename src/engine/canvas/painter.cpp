/*
 * Turns shapes in a graphic's own units into screen vertices, indices and batches of one draw
 * list. Begin sets the transform, alpha and clip for the shapes that follow, so it must come
 * before them. Each shape then chooses its batch through UsePage, adds vertices and indices, and
 * raises the last batch's index count to match.
 */
#include "engine/canvas/painter.h"

namespace Engine::Ui {

void Painter::Begin(const Mat4& toScreen, float alpha, Rect clip)
{
    _toScreen = toScreen;
    _alpha = alpha;
    _clip = clip;
}

void Painter::UsePage(int page, const std::shared_ptr<const RenderTexture>& texture)
{
    auto& batches = _list.batches;
    const auto end = static_cast<uint32_t>(_list.indices.size());
    // Only the last batch may be joined: adding to an earlier one would change the drawing order.
    if (!batches.empty() && batches.back().page == page && batches.back().texture == texture &&
        batches.back().clip == _clip)
        return;
    // A batch that has no indices yet is given the new state, so no empty batch is left behind.
    if (!batches.empty() && batches.back().indexCount == 0) {
        batches.back().page = page;
        batches.back().clip = _clip;
        batches.back().texture = texture;
        return;
    }
    batches.push_back({page, _clip, end, 0, texture});
}

uint32_t Painter::AddVertex(Vec2 local, Vec2 uv, Color color)
{
    const Vec2 screen = TransformPoint(_toScreen, Vec3(local, 0));
    _list.vertices.push_back({screen, uv, color.WithAlpha(color.a * _alpha)});
    return static_cast<uint32_t>(_list.vertices.size() - 1);
}

void Painter::Quad(const AtlasRegion& region, Vec2 min, Vec2 max, Vec2 uvFrom, Vec2 uvTo, Color color)
{
    // Slices and fills that have collapsed to no width or height end here, before they can open a
    // batch.
    if (color.a * _alpha <= 0 || min.x == max.x || min.y == max.y)
        return;
    // From the bottom left by way of the top left, which is clockwise with y pointing up.
    const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const Vec2 fractions[] = {uvFrom, {uvFrom.x, uvTo.y}, uvTo, {uvTo.x, uvFrom.y}};
    Polygon(region, corners, fractions, color);
}

void Painter::Picture(std::shared_ptr<const RenderTexture> texture, Vec2 min, Vec2 max, Vec2 uvFrom,
                      Vec2 uvTo, Color color)
{
    if (!texture || color.a * _alpha <= 0 || min.x == max.x || min.y == max.y)
        return;
    // The page is 0 for every texture, so the texture itself tells this batch from those of the
    // atlas.
    UsePage(0, texture);
    const uint32_t first = AddVertex(min, uvFrom, color);
    AddVertex({min.x, max.y}, {uvFrom.x, uvTo.y}, color);
    AddVertex(max, uvTo, color);
    AddVertex({max.x, min.y}, {uvTo.x, uvFrom.y}, color);
    _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    _list.batches.back().indexCount += 6;
}

void Painter::Polygon(const AtlasRegion& region, std::span<const Vec2> corners,
                      std::span<const Vec2> fractions, Color color)
{
    // Fewer than three corners make no triangle, and the count below would wrap around.
    if (corners.size() < 3 || color.a * _alpha <= 0)
        return;
    UsePage(region.page);
    const uint32_t first = AddVertex(corners[0], region.At(fractions[0]), color);
    for (size_t i = 1; i < corners.size(); ++i)
        AddVertex(corners[i], region.At(fractions[i]), color);
    // Clockwise on the screen faces the viewer; a fan keeps the corners' own turn.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
        _list.indices.insert(_list.indices.end(), {first, first + i, first + i + 1});
    // A fan of n corners has n - 2 triangles: 5 corners add 9 indices.
    _list.batches.back().indexCount += static_cast<uint32_t>(3 * (corners.size() - 2));
}

} // namespace Engine::Ui

#pragma once

#include "engine/canvas/atlas.h"

#include <memory>
#include <span>

namespace Engine::Ui {

/// Adds a graphic's triangles to the frame's draw list, in the graphic's own units; it carries them
/// to the screen, applies the alpha of the groups above, clips them and batches them by page.
class Painter {
public:
    explicit Painter(CanvasDrawList& list) : _list(list) {}

    /// For the canvas system, before each graphic.
    void Begin(const Mat4& toScreen, float alpha, Rect clip);

    /// A rectangle from min to max, showing the region from the fraction uvFrom to uvTo.
    void Quad(const AtlasRegion& region, Vec2 min, Vec2 max, Vec2 uvFrom, Vec2 uvTo, Color color);
    /// A rectangle from min to max showing a texture that cameras drew, from the texture coordinate
    /// uvFrom to uvTo (0..1 from its bottom left), in a batch of its own.
    void Picture(std::shared_ptr<const RenderTexture> texture, Vec2 min, Vec2 max, Vec2 uvFrom, Vec2 uvTo,
                 Color color);
    /// A convex polygon, its corners in order, each with its fraction of the region.
    void Polygon(const AtlasRegion& region, std::span<const Vec2> corners, std::span<const Vec2> fractions,
                 Color color);

private:
    void UsePage(int page, const std::shared_ptr<const RenderTexture>& texture = nullptr);
    uint32_t AddVertex(Vec2 local, Vec2 uv, Color color);

    CanvasDrawList& _list;
    Mat4 _toScreen;
    float _alpha = 1;
    Rect _clip;
};

} // namespace Engine::Ui

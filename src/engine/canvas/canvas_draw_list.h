#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// What the interface asks the renderer to draw in one frame, and the atlas it draws from. Positions
/// are screen pixels from the bottom left; colours are straight (not premultiplied) and multiply the
/// atlas texel, which is blended over what is below by its alpha. Batches come in drawing order.
///
///     const Ui::CanvasDrawList& list = Ui::CanvasDrawList::Current();
///     for (const Ui::AtlasPage& page : Ui::AtlasPage::All())
///         if (page.changed) Upload(page, page.changedFromRow, page.changedToRow);
///     for (const Ui::CanvasBatch& batch : list.batches)
///         DrawTriangles(list, batch);
///     Ui::AtlasPage::MarkUploaded();
namespace Engine {
class RenderTexture;
}

namespace Engine::Ui {

struct CanvasVertex {
    Vec2 position;
    /// 0..1 across the page, v growing downward from the page's first row.
    Vec2 uv;
    Color color;
};

/// Triangles from one atlas page, or from a texture that cameras drew, clipped to a screen rectangle.
struct CanvasBatch {
    int page = 0;
    /// Pixels outside are not drawn.
    Rect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// In place of the page when set: its colour is premultiplied, and its texture coordinates count
    /// from its bottom left.
    std::shared_ptr<const RenderTexture> texture;
};

struct CanvasDrawList {
    std::vector<CanvasVertex> vertices;
    /// Three to a triangle, into `vertices`.
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
    /// The screen that it was laid out for.
    Vec2 screenSize;

    /// Made at the end of every frame's layout; good until the next.
    static const CanvasDrawList& Current();
};

/// A square page of the interface atlas: rows of RGBA bytes, the first row at the top.
struct AtlasPage {
    static constexpr int Size = 2048;

    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(Size) * Size * 4);
    /// Something was added since the renderer last took the page, within these rows.
    bool changed = true;
    int changedFromRow = 0;
    int changedToRow = Size;

    static std::span<AtlasPage> All();
    /// The renderer has taken every page.
    static void MarkUploaded();
};

} // namespace Engine::Ui

#pragma once

#include "engine/canvas/canvas_draw_list.h"

namespace Engine::Ui {

/// A rectangle of the interface atlas: its page, and where it lies there in texture coordinates
/// (0..1, v from the page's first row down).
struct AtlasRegion {
    int page = 0;
    Vec2 uvMin;
    Vec2 uvMax;

    /// The texture coordinate at a fraction of the region, (0,0) its bottom left.
    Vec2 At(Vec2 fraction) const
    {
        return {uvMin.x + (uvMax.x - uvMin.x) * fraction.x, uvMax.y + (uvMin.y - uvMax.y) * fraction.y};
    }
};

/// The one atlas of the interface, shared by pictures and glyphs. Regions stay until the run ends.
namespace Atlas {

/// Copies rows of RGBA bytes, the first row at the top, into a free place. Throws for a picture
/// larger than a page.
AtlasRegion Add(int width, int height, const uint8_t* rgba, int bytesPerRow);

/// Draws a new picture of the same size over a region that Add gave, as a picture that is made after
/// it was first shown does. Throws for a picture of another size.
void Replace(const AtlasRegion& region, int width, int height, const uint8_t* rgba, int bytesPerRow);

/// A white pixel, for plain shapes.
const AtlasRegion& White();

} // namespace Atlas
} // namespace Engine::Ui

#pragma once

#include "engine/canvas/font.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <string>

namespace Engine {

/// How a line of text is drawn to a picture: in pixels, bold, filled with one colour and ringed with
/// another, the outline's width in pixels.
struct TextStyle {
    FontFace face = FontFace::Body;
    int pixelSize = 64;
    bool isBold = true;
    Color color = Colors::White;
    TextOutline outline{.width = 4};

    bool operator==(const TextStyle&) const = default;
};

namespace TextPicture {

/// One line of UTF-8 text in the face's font, tight around its glyphs and outline, the bottom row first.
/// Empty text gives a picture of one clear pixel. Throws FileError when the typeface's file is missing or
/// broken.
Texture Draw(const std::string& text, const TextStyle& style);

} // namespace TextPicture
} // namespace Engine

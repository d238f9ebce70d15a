#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <string>

namespace Engine {

/// The two typefaces: a lively one for headings and large numbers, and a plain one with Latin, Cyrillic
/// and Chinese for everything else. They are the system's fonts, found under /usr/share/fonts when first
/// used.
enum class FontFace { Heading, Body };

/// How a line of text is drawn to a picture: in pixels, bold, filled with one colour and ringed with
/// another. An outline of 0 draws none.
struct TextStyle {
    FontFace face = FontFace::Body;
    int pixelSize = 64;
    bool isBold = true;
    Color color = Colors::White;
    Color outlineColor = Colors::Black;
    int outlineWidth = 4;

    bool operator==(const TextStyle&) const = default;
};

namespace TextPicture {

/// One line of UTF-8 text, tight around its glyphs and outline, the bottom row first. Empty text gives a
/// picture of one clear pixel. Throws FileError when the typeface's file is missing or broken.
Texture Draw(const std::string& text, const TextStyle& style);

/// The file of a typeface. Throws FileError when the system has no such font.
std::string FontFile(FontFace face);

} // namespace TextPicture
} // namespace Engine

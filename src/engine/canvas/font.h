#pragma once

#include "engine/canvas/atlas.h"
#include "engine/math/color.h"
#include "engine/math/numbers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {

/// The two typefaces: a lively one for headings and large numbers, and a plain one with Latin, Cyrillic
/// and Chinese for everything else.
enum class FontFace { Heading, Body };

/// A ring drawn under the letters, in the units of the text it goes with; a width of 0 draws none.
struct TextOutline {
    Color color = Colors::Black;
    float width = 0;

    /// The stroke in whole pixels, at least one when there is an outline at all.
    int PixelWidth(float pixelsPerUnit = 1) const
    {
        return width > 0 ? std::max(1, RoundToInt(width * pixelsPerUnit)) : 0;
    }
    bool operator==(const TextOutline&) const = default;
};

} // namespace Engine

namespace Engine::Ui {

/// A typeface of the system's fonts, found under /usr/share/fonts when first used: the one place where
/// text is turned into pixels. The interface draws it into its atlas glyph by glyph, once for each pixel
/// size and outline width; a text in the world draws whole lines. Sizes are pixels; glyph placement is
/// relative to the pen on the baseline, y up. An outline is the letters' edge stroked that many pixels
/// wide, its picture larger by the width on every side. A font is shared, and good until the run ends.
///
///     auto font = Font::Body();
///     if (auto missing = font->MissingGlyphs(U"Привет, 世界"); !missing.empty()) ...
class Font {
public:
    /// White letters, their coverage in the alpha, as rows of RGBA bytes with the top row first.
    struct Drawing {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    struct Glyph {
        AtlasRegion region;
        /// The picture's bottom left from the pen, and its size.
        Vec2 offset;
        Vec2 size;
        float advance = 0;
        bool isEmpty = true;
    };

    /// Latin, Cyrillic and Chinese.
    static std::shared_ptr<Font> Body();
    /// Bold headings: Latin, and Chinese for the most part.
    static std::shared_ptr<Font> Heading();
    static std::shared_ptr<Font> Of(FontFace face);

    /// A font file of the system by its name without the ending, such as "wqy-microhei"; throws
    /// FileError naming it when it is missing or damaged.
    static std::shared_ptr<Font> LoadResource(const std::string& name);
    static std::shared_ptr<Font> LoadFile(const std::string& file);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& File() const { return _file; }

    bool HasGlyph(char32_t letter) const;
    /// Each missing letter once, in the order of the text. Spaces and line breaks are never missing.
    std::u32string MissingGlyphs(std::u32string_view text) const;

    /// Draws the glyph into the atlas the first time.
    const Glyph& GetGlyph(char32_t letter, int pixelSize, int outline = 0);
    /// How far the pen moves past the letter, without drawing it.
    float Advance(char32_t letter, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascent(int pixelSize);

    /// One line of UTF-8 text, tight around its letters, or with an outline width, their outline alone.
    /// Throws FileError when the line cannot be drawn, or the size is not a positive one.
    Drawing DrawLine(const std::string& text, int pixelSize, bool isBold, int outline);

private:
    Font(std::string file, void* font);
    void UseSize(int pixelSize) const;
    /// Converts what the library drew, and frees it; an empty drawing for none.
    static Drawing Take(void* surface);

    std::string _file;
    void* _font;
    mutable int _size = 0;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::map<std::pair<char32_t, int>, float> _advances;
};

} // namespace Engine::Ui

/*
 * Breaks a string into lines, places its letters in the rectangle and paints them as glyph quads.
 * CheckGlyphs chooses `_face` and must run before Arrange, which measures with it. ArrangeToFit
 * calls Arrange once, or at several sizes for best fit, and keeps the result that Paint and
 * LastLayout share; PreferredSize arranges separately and leaves that result alone. Letters are
 * measured at a whole pixel size and converted to canvas units at the end.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/utf8.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

// The ranges also take in kana and full-width forms, so lines may break beside those as well.
bool IsIdeograph(char32_t letter)
{
    return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xF900 && letter <= 0xFAFF) ||
           (letter >= 0xFF00 && letter <= 0xFFEF) || (letter >= 0x3000 && letter <= 0x303F);
}

/// Punctuation that may not begin a line, and stays with the letter before it.
bool ClosesLine(char32_t letter)
{
    return std::u32string_view(U"，。！？、；：）」』》〉,.!?;:)%").find(letter) != std::u32string_view::npos;
}

bool IsSpace(char32_t letter)
{
    return letter == ' ' || letter == '\t';
}

} // namespace

Text::Text(Entity& entity, std::string text, std::shared_ptr<Font> font)
    : Graphic(entity), _font(font ? std::move(font) : Font::Body())
{
    SetText(std::move(text));
}

void Text::SetText(std::string text)
{
    if (text == _text && !_letters.empty())
        return;
    _text = std::move(text);
    _letters = Utf8::Decode(_text);
    _isChecked = false;
    _isArranged = false;
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    _font = std::move(font);
    _isChecked = false;
    _isArranged = false;
}

void Text::SetOutline(Color color, float width)
{
    _outline = {color, width};
}

float Text::Scale() const
{
    const Canvas* canvas = GetEntity().FindInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

int Text::PixelSize(float fontSize) const
{
    // At least 1, since Arrange and Paint divide by it.
    return std::max(1, RoundToInt(fontSize * Scale()));
}

void Text::CheckGlyphs()
{
    // Runs once for each text or font, which also keeps the error below from being logged at every
    // paint.
    if (std::exchange(_isChecked, true))
        return;
    _face = _font;
    const std::u32string missing = _font->MissingGlyphs(_letters);
    if (missing.empty())
        return;
    // A face without some letters, such as the heading face without Cyrillic, hands the whole text to
    // the body face, which has Latin, Cyrillic and Chinese.
    if (std::shared_ptr<Font> body = Font::Body(); body->MissingGlyphs(_letters).empty()) {
        _face = std::move(body);
        return;
    }
    Log::Error("The text \"{}\" of \"{}\" has letters that {} lacks: \"{}\".", _text, GetEntity().Name(),
               _font->File(), Utf8::Encode(missing));
}

// `box` limits the line width and decides `fits`, while the letters are placed in the object's own
// rectangle. A font size of 48 at scale 1.28 is measured at 61 pixels, and `toUnits` is then
// 48/61.
Text::Arranged Text::Arrange(float fontSize, Vec2 box, bool wraps)
{
    const int pixels = PixelSize(fontSize);
    const float toUnits = fontSize / static_cast<float>(pixels);
    const float maxWidth = wraps ? box.x / toUnits : INFINITY;
    const float lineHeight = _face->LineHeight(pixels) * _lineSpacing;

    // Lines of letters with their pens, left-aligned on baseline 0, in pixels.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };
    // All lines share this vector and hold index ranges into it; the last entry of `lines` is the
    // one still being filled.
    std::vector<Placed> letters;
    std::vector<Line> lines{{}};
    float pen = 0;
    char32_t previous = 0;
    auto kerningBefore = [&](char32_t letter) {
        return previous ? _face->Kerning(previous, letter, pixels) : 0;
    };
    // Closes the open line and starts another, moving letters already placed after the break. With
    // letters 10 wide, no kerning and a limit of 45, "ab cd" overflows at "d" and breaks at index
    // 3: the space goes, the first line is 20 wide, "c" shifts from 30 to 0 and the pen resumes at
    // 10.
    auto breakLine = [&](size_t at) {
        // Spaces at the break are dropped; the letters from `at` on start the new line.
        Line& line = lines.back();
        size_t end = at;
        while (end > line.first && IsSpace(letters[end - 1].letter))
            --end;
        line.end = end;
        line.width =
            end > line.first ? letters[end - 1].pen.x + _face->Advance(letters[end - 1].letter, pixels) : 0;
        size_t next = at;
        while (next < letters.size() && IsSpace(letters[next].letter))
            ++next;
        const float shift = next < letters.size() ? letters[next].pen.x : 0;
        for (size_t i = next; i < letters.size(); ++i)
            letters[i].pen.x -= shift;
        letters.erase(letters.begin() + static_cast<long>(end), letters.begin() + static_cast<long>(next));
        lines.push_back({end, 0, 0});
        // With nothing carried over, the pen and `previous` start afresh, so no kerning reaches
        // across the break.
        const bool carries = end < letters.size();
        pen = carries ? letters.back().pen.x + _face->Advance(letters.back().letter, pixels) : 0;
        previous = carries ? letters.back().letter : 0;
    };

    size_t breakAt = 0; // the last place where the line may break, 0 for none
    for (const char32_t letter : _letters) {
        if (letter == '\n') {
            breakLine(letters.size());
            breakAt = 0;
            continue;
        }
        float kerning = kerningBefore(letter);
        const float width = _face->Advance(letter, pixels);
        const size_t index = letters.size();
        const bool mayBreakBefore =
            index > lines.back().first &&
            (IsSpace(letter) || IsSpace(letters[index - 1].letter) ||
             ((IsIdeograph(letter) || IsIdeograph(letters[index - 1].letter)) && !ClosesLine(letter)));
        if (mayBreakBefore)
            breakAt = index;
        // A space may pass the limit, as breakLine drops it at a break. The first letter of a line
        // stays even when it is too wide, which avoids empty lines.
        if (!IsSpace(letter) && pen + kerning + width > maxWidth && index > lines.back().first) {
            // Break at the last opportunity, or inside a word too long for a line.
            breakLine(breakAt > lines.back().first ? breakAt : index);
            breakAt = 0;
            kerning = 0;
        }
        pen += kerning;
        letters.push_back({letter, {pen, 0}});
        pen += width;
        previous = letter;
    }
    // Closes the last line, then removes the empty one that breakLine opened. An empty text
    // therefore counts as one line, and "a\n" as two.
    breakLine(letters.size());
    lines.pop_back();

    Arranged arranged;
    arranged.layout.fontSize = fontSize;
    arranged.layout.lines = static_cast<int>(lines.size());
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const float height = lineHeight * static_cast<float>(lines.size());
    arranged.layout.size = Vec2(widest, height) * toUnits;
    arranged.layout.fits = arranged.layout.size.x <= box.x + 0.5f && arranged.layout.size.y <= box.y + 0.5f;

    // Into the rectangle's units, about its pivot.
    const auto anchor = static_cast<int>(_alignment);
    // Relies on TextAnchor listing its values row by row from the top: LowerCenter is 7, so the
    // column is 1 (0.5) and the row 2 (0).
    const float horizontal = (anchor % 3) * 0.5f;
    const float vertical = 1 - (anchor / 3) * 0.5f;
    const Rect rect = GetRect().LocalRect();
    // The top of the block: flush with the top, centred, or flush with the bottom.
    const float top = vertical == 1   ? rect.Max().y
                      : vertical == 0 ? rect.min.y + height * toUnits
                                      : rect.Center().y + height * toUnits * 0.5f;
    const float ascent = _face->Ascent(pixels);
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float left = rect.min.x + (rect.size.x - line.width * toUnits) * horizontal;
        // Extra line spacing is split evenly above and below. With a face height of 50, spacing
        // 1.2 and an ascent of 40, the baselines lie 45 and 105 pixels below the top.
        const float baseline = top - (ascent + lineHeight * static_cast<float>(l) +
                                      (lineHeight - _face->LineHeight(pixels)) * 0.5f) *
                                         toUnits;
        for (size_t i = line.first; i < line.end; ++i)
            arranged.letters.push_back({letters[i].letter, {left + letters[i].pen.x * toUnits, baseline}});
    }
    return arranged;
}

const Text::Arranged& Text::ArrangeToFit()
{
    CheckGlyphs();
    // The setters for size, alignment and wrapping need not clear `_isArranged`, because their
    // values are compared here. The letters are not among these inputs, so SetText must clear it.
    const Inputs inputs{_face.get(),           _fontSize,  _minSize, _lineSpacing, Scale(),
                        GetRect().LocalRect(), _alignment, _wraps,   _bestFit};
    if (_isArranged && inputs == _arrangedFor)
        return _arranged;
    _arrangedFor = inputs;
    _isArranged = true;
    const Vec2 box = GetRect().Size();
    if (!_bestFit)
        return _arranged = Arrange(_fontSize, box, _wraps);
    // The largest whole size that fits, found by halving.
    int low = std::max(1, static_cast<int>(_minSize));
    int high = std::max(low, static_cast<int>(_fontSize));
    _arranged = Arrange(static_cast<float>(high), box, _wraps);
    if (_arranged.layout.fits)
        return _arranged;
    // `high` is known not to fit, and `low` is used in the end even if the minimum does not fit
    // either. From 10 and 48, where 30 is the largest that fits, it tries 29, 38, 33, 31 and 30.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (Arrange(static_cast<float>(middle), box, _wraps).layout.fits ? low : high) = middle;
    }
    // The last size tried may have been one that did not fit, so `low` is arranged again.
    return _arranged = Arrange(static_cast<float>(low), box, _wraps);
}

Text::Layout Text::LastLayout()
{
    return ArrangeToFit().layout;
}

Vec2 Text::PreferredSize()
{
    CheckGlyphs();
    // Two passes, because the width is that of the unwrapped text and the height depends on
    // wrapping at the present width. Both use the full font size, even with best fit on.
    const float width = Arrange(_fontSize, {INFINITY, INFINITY}, false).layout.size.x;
    const float height =
        Arrange(_fontSize, {_wraps ? GetRect().Size().x : INFINITY, INFINITY}, _wraps).layout.size.y;
    return {width, height};
}

void Text::Paint(Painter& painter)
{
    CheckGlyphs();
    if (_letters.empty())
        return;
    const Arranged& arranged = ArrangeToFit();
    const int pixels = PixelSize(arranged.layout.fontSize);
    const float toUnits = arranged.layout.fontSize / static_cast<float>(pixels);
    const int outline = _outline.PixelWidth(Scale());
    auto draw = [&](int width, Color color) {
        for (const Placed& placed : arranged.letters) {
            const Font::Glyph& glyph = _face->GetGlyph(placed.letter, pixels, width);
            if (glyph.isEmpty)
                continue;
            const Vec2 min = placed.pen + glyph.offset * toUnits;
            painter.Quad(glyph.region, min, min + glyph.size * toUnits, {0, 0}, {1, 1}, color);
        }
    };
    // The whole outline goes first, so no letter is covered by its neighbour's outline. Its alpha
    // is multiplied by that of the letters, so both fade together.
    if (outline > 0)
        draw(outline, (_outline.color * Tint()).WithAlpha(_outline.color.a * DrawnColor().a));
    draw(0, DrawnColor());
}

} // namespace Engine::Ui

#pragma once

#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"

#include <memory>
#include <string>

namespace Engine::Ui {

/// Where text stands in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label in its rectangle. It wraps at spaces, and between any two Chinese characters; it can shrink
/// to fit between two sizes; and it can carry an outline drawn under the letters. Sizes are canvas
/// units, glyphs are drawn at the screen's own pixel size. A text with a letter that the font lacks is
/// drawn in the body face when that has all of its letters, and is otherwise an error in the log, once
/// for each text.
///
///     auto& label = button.AddChild("Label").Add<Text>("领取");
///     label.SetFontSize(72);
///     label.SetOutline(Color::Rgb(0x2B5F00), 6);
class Text : public Graphic {
public:
    explicit Text(Entity& entity, std::string text = "", std::shared_ptr<Font> font = nullptr);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    void SetWrap(bool wraps) { _wraps = wraps; }
    /// A multiple of the font's own line height.
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    /// Shrinks from the font size to as little as `minSize` until the text fits its rectangle.
    void SetBestFit(bool fits, float minSize = 10) { _bestFit = fits, _minSize = minSize; }
    /// A width of 0 draws none.
    void SetOutline(Color color, float width);

    /// After layout: the size the letters were drawn at, the number of lines and whether all fit.
    struct Layout {
        float fontSize = 0;
        int lines = 0;
        Vec2 size;
        bool fits = true;
    };
    Layout LastLayout();

    /// The size of the text unwrapped, as high as its lines at the present width would be.
    Vec2 PreferredSize() override;
    void Paint(Painter& painter) override;

private:
    struct Placed {
        char32_t letter;
        Vec2 pen;
    };
    struct Arranged {
        std::vector<Placed> letters;
        Layout layout;
    };

    /// What a layout depends on, so that an unchanged text is not laid out again.
    struct Inputs {
        const Font* font = nullptr;
        float fontSize = 0;
        float minSize = 0;
        float lineSpacing = 0;
        float scale = 0;
        Rect rect;
        TextAnchor alignment{};
        bool wraps = false;
        bool bestFit = false;
        bool operator==(const Inputs&) const = default;
    };

    Arranged Arrange(float fontSize, Vec2 box, bool wraps);
    const Arranged& ArrangeToFit();
    int PixelSize(float fontSize) const;
    float Scale() const;
    void CheckGlyphs();

    std::string _text;
    std::u32string _letters;
    std::shared_ptr<Font> _font;
    /// The font that draws the present text: `_font`, or the body face where `_font` lacks a letter.
    std::shared_ptr<Font> _face;
    float _fontSize = 48;
    float _minSize = 10;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wraps = true;
    bool _bestFit = false;
    TextOutline _outline;
    bool _isChecked = false;
    Inputs _arrangedFor;
    Arranged _arranged;
    bool _isArranged = false;
};

} // namespace Engine::Ui

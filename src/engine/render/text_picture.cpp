/*
 * A line of text becomes a texture by drawing it in white, once plain and once widened by the
 * outline, and using only the alpha of both as coverage. For each pixel the fill's colour is laid
 * over the outline's. The result holds colours that are not multiplied by their alpha.
 */
#include "engine/render/text_picture.h"

#include <cmath>

namespace Engine::TextPicture {
namespace {

/// The letters' coverage, 0 to 1, of a white drawing.
float Coverage(const Ui::Font::Drawing& drawing, int x, int y)
{
    // Draw relies on this zero: with an outline of 2, column 0 of the picture asks for column -2
    // of the fill.
    if (x < 0 || y < 0 || x >= drawing.width || y >= drawing.height)
        return 0;
    return static_cast<float>(drawing.rgba[(static_cast<size_t>(y) * drawing.width + x) * 4 + 3]) / 255;
}

} // namespace

Texture Draw(const std::string& text, const TextStyle& style)
{
    if (text.empty())
        return Texture(1, 1, std::vector<uint8_t>(4, 0));
    Ui::Font& font = *Ui::Font::Of(style.face);
    const int outline = style.outline.PixelWidth();
    // White: the colours are laid on when the fill and the outline are put together.
    const Ui::Font::Drawing fill = font.DrawLine(text, style.pixelSize, style.isBold, 0);
    // With no outline the second drawing is skipped, and the fill sets the picture's size.
    const Ui::Font::Drawing ring =
        outline > 0 ? font.DrawLine(text, style.pixelSize, style.isBold, outline) : Ui::Font::Drawing{};
    const int width = outline > 0 ? ring.width : fill.width;
    const int height = outline > 0 ? ring.height : fill.height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The outlined drawing is larger by the outline on every side.
            const float inside = Coverage(fill, x - outline, y - outline);
            const float around = Coverage(ring, x, y);
            const Color under = style.outline.color;
            const Color over = style.color;
            const float underAlpha = around * under.a;
            const float overAlpha = inside * over.a;
            // The outline shows only through what the fill leaves open: 0.5 over 1 gives 0.5 + 1 *
            // 0.5 = 1.
            const float alpha = overAlpha + underAlpha * (1 - overAlpha);
            // The sum is weighted by alpha, so dividing by it restores the plain colour. At zero
            // alpha the division is avoided and one of the two colours is kept.
            Color mixed = alpha > 0
                              ? (over * overAlpha + under * (underAlpha * (1 - overAlpha))) * (1 / alpha)
                              : (inside > 0 ? over : under);
            mixed.a = alpha;
            // Pictures are stored from the bottom row up.
            uint8_t* pixel = &pixels[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                                      static_cast<size_t>(x)) *
                                     4];
            // Rounds to the nearest step, so 0.5 becomes 128 where a plain cast would give 127.
            const auto byte = [](float value) {
                return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
            };
            pixel[0] = byte(mixed.r);
            pixel[1] = byte(mixed.g);
            pixel[2] = byte(mixed.b);
            pixel[3] = byte(mixed.a);
        }
    return Texture(width, height, std::move(pixels));
}

} // namespace Engine::TextPicture

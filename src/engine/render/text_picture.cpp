#include "engine/render/text_picture.h"

#include "engine/core/files.h"
#include "engine/core/per_run.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace Engine::TextPicture {
namespace {

constexpr const char* FontsFolder = "/usr/share/fonts";

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceFreer>;

/// The fonts opened in this run, by face, size, boldness and outline.
struct OpenFonts {
    OpenFonts()
    {
        // Counted: another user of the library keeps its own start.
        if (TTF_Init() != 0)
            throw FileError(FontsFolder, std::string("fonts cannot be drawn: ") + TTF_GetError());
    }

    ~OpenFonts()
    {
        fonts.clear();
        TTF_Quit();
    }

    TTF_Font& Get(FontFace face, int pixelSize, bool isBold, int outline)
    {
        auto& font = fonts[{face, pixelSize, isBold, outline}];
        if (!font) {
            const std::string file = FontFile(face);
            font.reset(TTF_OpenFont(file.c_str(), pixelSize));
            if (!font)
                throw FileError(file, TTF_GetError());
            TTF_SetFontStyle(font.get(), isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            TTF_SetFontOutline(font.get(), outline);
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        }
        return *font;
    }

    std::map<std::tuple<FontFace, int, bool, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

SurfacePointer Render(TTF_Font& font, const std::string& text)
{
    // White: the colours are laid on when the fill and the outline are put together.
    const SDL_Color white{255, 255, 255, 255};
    SurfacePointer drawn(TTF_RenderUTF8_Blended(&font, text.c_str(), white));
    if (!drawn)
        throw FileError(FontsFolder, std::string("cannot draw \"") + text + "\": " + TTF_GetError());
    SurfacePointer rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba)
        throw FileError(FontsFolder, SDL_GetError());
    return rgba;
}

/// The glyphs' coverage, 0 to 1, of a white drawing.
float Coverage(const SDL_Surface& surface, int x, int y)
{
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
        return 0;
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return static_cast<float>(row[x * 4 + 3]) / 255;
}

} // namespace

std::string FontFile(FontFace face)
{
    const char* name = face == FontFace::Heading ? "SmileySans-Oblique.ttf" : "wqy-microhei.ttc";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(FontsFolder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == name)
            return it->path().string();
    throw FileError(std::string(FontsFolder) + "/" + name, "the font is not installed");
}

Texture Draw(const std::string& text, const TextStyle& style)
{
    if (text.empty())
        return Texture(1, 1, std::vector<uint8_t>(4, 0));
    auto& fonts = PerRun<OpenFonts>();
    const int outline = std::max(0, style.outlineWidth);
    const SurfacePointer fill = Render(fonts.Get(style.face, style.pixelSize, style.isBold, 0), text);
    const SurfacePointer ring =
        outline > 0 ? Render(fonts.Get(style.face, style.pixelSize, style.isBold, outline), text) : nullptr;
    const int width = ring ? ring->w : fill->w;
    const int height = ring ? ring->h : fill->h;
    SDL_LockSurface(fill.get());
    if (ring)
        SDL_LockSurface(ring.get());
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The outlined drawing is larger by the outline on every side.
            const float inside = Coverage(*fill, x - outline, y - outline);
            const float around = ring ? Coverage(*ring, x, y) : 0;
            const Color under = style.outlineColor;
            const Color over = style.color;
            const float underAlpha = around * under.a;
            const float overAlpha = inside * over.a;
            const float alpha = overAlpha + underAlpha * (1 - overAlpha);
            Color mixed = alpha > 0
                              ? (over * overAlpha + under * (underAlpha * (1 - overAlpha))) * (1 / alpha)
                              : (inside > 0 ? over : under);
            mixed.a = alpha;
            // Pictures are stored from the bottom row up.
            uint8_t* pixel = &pixels[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                                      static_cast<size_t>(x)) *
                                     4];
            const auto byte = [](float value) {
                return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
            };
            pixel[0] = byte(mixed.r);
            pixel[1] = byte(mixed.g);
            pixel[2] = byte(mixed.b);
            pixel[3] = byte(mixed.a);
        }
    if (ring)
        SDL_UnlockSurface(ring.get());
    SDL_UnlockSurface(fill.get());
    return Texture(width, height, std::move(pixels));
}

} // namespace Engine::TextPicture

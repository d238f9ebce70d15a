/*
 * Loads fonts through SDL_ttf and turns letters into pixels in two ways: GetGlyph puts single
 * letters into the atlas and remembers them, while DrawLine returns a whole line and stores
 * nothing. A native font carries one current size, outline, style and hinting, shared by all
 * callers. So methods that depend on the size call UseSize first, and whoever changes another
 * setting puts it back. The native fonts belong to the run's Library, not to the Font objects that
 * point to them.
 */
#include "engine/canvas/font.h"

#include "engine/core/files.h"
#include "engine/core/per_run.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <utility>

namespace Engine::Ui {
namespace {

constexpr const char* SystemFonts = "/usr/share/fonts";

/// The library is started with the first font and stopped with the run.
struct Library {
    Library() { isReady = TTF_Init() == 0; }
    // Fonts have to be closed before TTF_Quit, which takes down the library they depend on.
    ~Library()
    {
        for (TTF_Font* font : toClose)
            TTF_CloseFont(font);
        if (isReady)
            TTF_Quit();
    }
    bool isReady = false;
    std::map<std::string, std::shared_ptr<Font>> open;
    std::vector<TTF_Font*> toClose;
};

TTF_Font* Native(void* font)
{
    return static_cast<TTF_Font*>(font);
}

} // namespace

std::shared_ptr<Font> Font::Body()
{
    return LoadResource("wqy-microhei");
}

std::shared_ptr<Font> Font::Heading()
{
    return LoadResource("SmileySans-Oblique");
}

std::shared_ptr<Font> Font::Of(FontFace face)
{
    return face == FontFace::Heading ? Heading() : Body();
}

std::shared_ptr<Font> Font::LoadResource(const std::string& name)
{
    std::error_code error;
    // Compares names without their ending, so "wqy-microhei.ttc" matches "wqy-microhei", and takes
    // the first match. An error while reading the folders ends the search and leads to the throw
    // below. The search runs on each call; what is remembered is the opened file, by its path.
    for (auto entry = std::filesystem::recursive_directory_iterator(SystemFonts, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file() && entry->path().stem() == name)
            return LoadFile(entry->path().string());
    throw FileError(name, std::string("there is no such font in ") + SystemFonts);
}

std::shared_ptr<Font> Font::LoadFile(const std::string& file)
{
    Library& library = PerRun<Library>();
    // Looking up a new path leaves a null entry, which reads as not open, so a load that failed is
    // tried again next time.
    if (auto open = library.open[file])
        return open;
    if (!library.isReady)
        throw FileError(file, std::string("fonts can't be read (") + TTF_GetError() + ")");
    if (!Files::Exists(file))
        throw FileError(file, "there is no such font");
    TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
    if (!font)
        throw FileError(file, std::string("the font is damaged (") + TTF_GetError() + ")");
    // Handed to the library before the Font is made, so it is closed at the end even if the lines
    // below throw.
    library.toClose.push_back(font);
    std::shared_ptr<Font> made(new Font(file, font));
    library.open[file] = made;
    return made;
}

// The size must match the one given to TTF_OpenFont; otherwise the first UseSize(32) would see no
// change and leave the native font at another size.
Font::Font(std::string file, void* font) : _file(std::move(file)), _font(font), _size(32) {}

Font::~Font() = default;

void Font::UseSize(int pixelSize) const
{
    // Stores the new size and compares the old one in one step. Setting a size makes SDL_ttf drop
    // its cached glyphs, so an unchanged size is skipped.
    if (std::exchange(_size, pixelSize) != pixelSize)
        TTF_SetFontSize(Native(_font), pixelSize);
}

bool Font::HasGlyph(char32_t letter) const
{
    return letter == ' ' || letter == '\n' || letter == '\t' || TTF_GlyphIsProvided32(Native(_font), letter);
}

std::u32string Font::MissingGlyphs(std::u32string_view text) const
{
    std::u32string missing;
    for (const char32_t letter : text)
        if (!HasGlyph(letter) && missing.find(letter) == std::u32string::npos)
            missing += letter;
    return missing;
}

// The returned reference stays good as more glyphs are added, since a map doesn't move its
// entries. A letter that could not be drawn is remembered as empty too, and isn't tried again.
const Font::Glyph& Font::GetGlyph(char32_t letter, int pixelSize, int outline)
{
    const auto key = std::tuple(letter, pixelSize, outline);
    if (const auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;

    TTF_Font* font = Native(_font);
    UseSize(pixelSize);
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, letter, &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = static_cast<float>(advance);
    if (letter != ' ' && letter != '\t' && letter != '\n') {
        TTF_SetFontOutline(font, outline);
        const Drawing drawn = Take(TTF_RenderGlyph32_Blended(font, letter, SDL_Color{255, 255, 255, 255}));
        TTF_SetFontOutline(font, 0);
        if (drawn.width > 0 && drawn.height > 0) {
            glyph.region = Atlas::Add(drawn.width, drawn.height, drawn.rgba.data(), drawn.width * 4);
            glyph.size = {drawn.width, drawn.height};
            // The picture's top row stands at the ascent (plus the outline) above the baseline,
            // and its left column at the pen, less the outline and any overhang to the left.
            const float top = static_cast<float>(TTF_FontAscent(font) + outline);
            // With an ascent of 30, an outline of 2 and a picture 40 high, the bottom lies at 32 -
            // 40 = -8. A letter reaching 1 pixel left of the pen starts at -3, one beginning right
            // of it at -2.
            glyph.offset = {static_cast<float>(std::min(minX, 0) - outline), top - drawn.height};
            glyph.isEmpty = false;
        }
    }
    return _glyphs.emplace(key, glyph).first->second;
}

// Has a cache of its own, without the outline, so measuring text takes up no room in the atlas.
float Font::Advance(char32_t letter, int pixelSize)
{
    const auto key = std::pair(letter, pixelSize);
    if (const auto found = _advances.find(key); found != _advances.end())
        return found->second;
    UseSize(pixelSize);
    int advance = 0;
    TTF_GlyphMetrics32(Native(_font), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return _advances.emplace(key, static_cast<float>(advance)).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize)
{
    UseSize(pixelSize);
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Native(_font), left, right));
}

float Font::LineHeight(int pixelSize)
{
    UseSize(pixelSize);
    return static_cast<float>(TTF_FontLineSkip(Native(_font)));
}

float Font::Ascent(int pixelSize)
{
    UseSize(pixelSize);
    return static_cast<float>(TTF_FontAscent(Native(_font)));
}

Font::Drawing Font::Take(void* surface)
{
    auto* drawn = static_cast<SDL_Surface*>(surface);
    if (!drawn)
        return {};
    // On little-endian machines this format lies in memory as the bytes R, G, B, A, the order the
    // atlas and Drawing use.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba)
        return {};
    Drawing drawing{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's rows may be padded: pitch can be more than width times
    // 4, while Drawing has no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&drawing.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return drawing;
}

Font::Drawing Font::DrawLine(const std::string& text, int pixelSize, bool isBold, int outline)
{
    if (pixelSize < 1)
        throw FileError(_file, "cannot draw \"" + text + "\" at " + std::to_string(pixelSize) + " pixels");
    TTF_Font* font = Native(_font);
    UseSize(pixelSize);
    // Lines are drawn bold or not, with light hinting; glyphs for the atlas keep the plain settings.
    TTF_SetFontStyle(font, isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The message is saved before the settings are restored, as those calls could replace it.
    const std::string problem = drawn ? "" : TTF_GetError();
    // Everything is put back before anything below can throw; otherwise later atlas glyphs would
    // come out bold or outlined.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    Drawing drawing = Take(drawn);
    // Take has already freed the surface, so the pointer is merely tested for null here. If the
    // drawing worked but the conversion failed, the message comes from SDL instead.
    if (!drawn || drawing.width == 0)
        throw FileError(_file, "cannot draw \"" + text + "\": " + (drawn ? SDL_GetError() : problem));
    return drawing;
}

} // namespace Engine::Ui

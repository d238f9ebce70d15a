#include "engine/canvas/sprite.h"

#include "engine/canvas/canvas.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/per_run.h"
#include "engine/storage/resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <map>

namespace Engine::Ui {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The library keeps its error text in memory of the thread; it is let go when the run ends.
struct ErrorText {
    ~ErrorText() { SDL_TLSCleanup(); }
};

std::string FileOf(const std::string& path)
{
    for (const char* ending : {".svg", ".png"})
        if (const std::string file = Resources::FilePath("sprites/" + path + ending); Files::Exists(file))
            return file;
    throw FileError(Resources::FilePath("sprites/" + path + ".svg"), "there is no such picture");
}

/// Reads the whole file first, so that a missing one and a damaged one are told apart.
Surface Decode(const std::string& file, int width, int height)
{
    PerRun<ErrorText>();
    const std::string bytes = Files::Read(file);
    // A cut-off drawing is told apart here; the library would leak on some of them.
    if (file.ends_with(".svg") &&
        (bytes.find("<svg") == std::string::npos || bytes.find("</svg>") == std::string::npos))
        throw FileError(file, "the picture is damaged (it is not a whole SVG drawing)");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = width > 0 && file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(stream, width, height)
                                                               : IMG_Load_RW(stream, 0);
    SDL_RWclose(stream);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface)
            SDL_FreeSurface(surface);
        throw FileError(file, std::string("the picture is damaged (") + IMG_GetError() + ")");
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        throw FileError(file, SDL_GetError());
    return {rgba, SDL_FreeSurface};
}

std::shared_ptr<Sprite> FromSurface(const SDL_Surface& surface)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->region =
        Atlas::Add(surface.w, surface.h, static_cast<const uint8_t*>(surface.pixels), surface.pitch);
    sprite->size = {surface.w, surface.h};
    return sprite;
}

struct SizedSvgs {
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Sprite>> loaded;
};

} // namespace

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path)
{
    const std::string file = FileOf(path);
    Surface natural = Decode(file, 0, 0);
    // A drawing is made as sharp as the screen shows it: on a screen larger than the canvas's own
    // size, with more pixels than canvas units.
    const float density = std::ceil(CanvasScaleFor(Device::Get().screenSize) * 4) / 4;
    if (!file.ends_with(".svg") || density <= 1)
        return FromSurface(*natural);
    const Vec2 size(natural->w, natural->h);
    auto sprite = FromSurface(*Decode(file, RoundToInt(size.x * density), RoundToInt(size.y * density)));
    sprite->size = size;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadSvg(const std::string& path, int width, int height)
{
    auto& loaded = PerRun<SizedSvgs>().loaded[{path, width, height}];
    if (!loaded)
        loaded = FromSurface(*Decode(FileOf(path), width, height));
    return loaded;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const uint8_t* rgba)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->region = Atlas::Add(width, height, rgba, width * 4);
    sprite->size = {width, height};
    return sprite;
}

} // namespace Engine::Ui

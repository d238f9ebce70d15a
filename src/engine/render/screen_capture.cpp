/*
 * Screen captures go through a queue: Save notes a path while a screen exists, and TakeRequests
 * hands the waiting paths over and empties the list. WritePng does the file work apart from that
 * queue. It needs a picture of four bytes a pixel.
 */
#include "engine/render/screen_capture.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <utility>

namespace Engine::ScreenCapture {
namespace {

struct Requests {
    std::vector<std::string> paths;
};

bool hasScreen = false;

} // namespace

bool Save(const std::string& path)
{
    if (!hasScreen) {
        Log::Warning("There is no screen to capture to {}", path);
        return false;
    }
    PerRun<Requests>().paths.push_back(path);
    return true;
}

void SetScreenExists(bool exists)
{
    hasScreen = exists;
}

std::vector<std::string> TakeRequests()
{
    // The exchange leaves an empty list behind, so no request is handed out twice.
    return std::exchange(PerRun<Requests>().paths, {});
}

void WritePng(const Texture& picture, const std::string& path)
{
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<uint8_t> rows(picture.Pixels().size());
    const auto rowBytes = static_cast<size_t>(width) * 4;
    // The surface expects the top row first. With a height of 3, rows 0, 1 and 2 land at 2, 1 and
    // 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(rows.data() + static_cast<size_t>(height - 1 - row) * rowBytes,
                    picture.Pixels().data() + static_cast<size_t>(row) * rowBytes, rowBytes);
    // The surface borrows the memory of `rows` and doesn't copy it, so `rows` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rows.data(), width, height, 32, static_cast<int>(rowBytes), SDL_PIXELFORMAT_ABGR8888);
    Files::MakeFolderOf(path);
    const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isSaved)
        throw FileError(path, std::string("can't be written: ") + SDL_GetError());
}

} // namespace Engine::ScreenCapture

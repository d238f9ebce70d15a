/*
 * Keeps a picture as four bytes a pixel and gives each new texture its own id. The constructor and
 * later changes both go through SetPixels, which checks the size and raises the version.
 * LoadResource decodes a file with SDL_image, brings it to that layout and turns it upside down.
 */
#include "engine/render/texture.h"

#include "engine/core/files.h"
#include "engine/storage/resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

namespace Engine {

Texture::Texture(int width, int height, std::vector<uint8_t> pixels)
{
    static std::atomic<uint64_t> next = 1;
    _id = next++;
    SetPixels(width, height, std::move(pixels));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> pixels)
{
    // Tested before any member changes, so a throw from SetPixels leaves the old picture whole. A
    // 2 by 3 picture needs 24 bytes.
    if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("A texture's pixels do not fit its size");
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    ++_version;
}

Color Texture::Pixel(int x, int y) const
{
    // Coordinates outside the picture read its nearest edge; there must be at least one pixel.
    // With a width of 4, (1, 2) starts at byte 36.
    const size_t at = (static_cast<size_t>(Clamp(y, 0, _height - 1)) * _width + Clamp(x, 0, _width - 1)) * 4;
    return {_pixels[at] / 255.0f, _pixels[at + 1] / 255.0f, _pixels[at + 2] / 255.0f,
            _pixels[at + 3] / 255.0f};
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path)
{
    const std::string file = Resources::FilePath("sprites/" + path);
    if (!Files::Exists(file))
        throw FileError(file, "there is no such picture");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        throw FileError(file, std::string("is not a picture that can be read: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        throw FileError(file, std::string("can't be converted: ") + SDL_GetError());

    // SDL may pad its rows, so the source steps by pitch while the copy takes width times 4.
    const auto rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    rowBytes);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace Engine

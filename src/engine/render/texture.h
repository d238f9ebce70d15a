#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A picture to draw with: rows of red, green, blue and opacity bytes, the bottom row first, so that
/// texture coordinate (0, 0) is its bottom left corner. Loaded by path from the assets' sprites
/// folder, PNG or SVG, and shared:
///
///     auto icon = Resources::Load<Texture>("icons/gem.png");
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> pixels);

    /// Throws FileError, naming the file, when it is missing or is not a picture.
    static std::shared_ptr<Texture> LoadResource(const std::string& path);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    Color Pixel(int x, int y) const;
    /// Replaces the picture, as a glyph atlas or a baked gradient does; the next frame draws the new one.
    void SetPixels(int width, int height, std::vector<uint8_t> pixels);

    /// Whether it repeats beyond 0..1, as a pattern does, or stretches its edges.
    bool isRepeating = false;

    /// Unique to this texture for the run, and changed with every change: what the drawing keys on.
    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    uint64_t _id;
    uint64_t _version = 0;
};

} // namespace Engine

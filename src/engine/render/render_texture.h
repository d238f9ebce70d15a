#pragma once

#include "engine/render/texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A picture that cameras draw into instead of the screen: colour with opacity, and depth, of a fixed
/// size in pixels. A camera whose `targetTexture` is set draws here, before the screen's cameras, and
/// a raw image (`Ui::RawImage`) shows the result in an interface, as the shop's turning hat does. The
/// colour is kept premultiplied by its opacity, so that a camera that clears to a transparent colour
/// leaves soft edges around what it drew.
///
/// Whoever makes one shares it with the cameras and images that use it; the renderer keeps the
/// driver's copy while it is drawn or shown, and lets it go when the texture has gone unused for a
/// while. Without a window nothing is drawn and the picture stays empty.
///
///     auto stage = std::make_shared<RenderTexture>(512, 512, 4);
///     camera.targetTexture = stage;
///     hatImage.Add<Ui::RawImage>(stage);
///     stage->ReadPixels([](const Texture& picture) { SaveIcon(picture); });
class RenderTexture {
public:
    /// Several samples to a pixel smooth the edges, as far as the driver has them; 1 draws without.
    RenderTexture(int width, int height, int samples = 1);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    int Samples() const { return _samples; }

    /// Hands the picture, as the next camera to draw here leaves it, to the callback, once: rows of
    /// straight (not premultiplied) colour, the bottom row first. A callback that may outlive what it
    /// calls holds a weak handle.
    void ReadPixels(std::function<void(const Texture&)> done);

    /// Unique to this texture for the run: what the drawing keys on.
    uint64_t Id() const { return _id; }
    /// Counts the frames that drew into it.
    uint64_t DrawnFrames() const { return _drawnFrames; }

    // For the renderer.

    std::vector<std::function<void(const Texture&)>> TakeReaders();
    void MarkDrawn(uint64_t frame);

private:
    int _width;
    int _height;
    int _samples;
    uint64_t _id;
    uint64_t _drawnFrames = 0;
    uint64_t _lastFrame = ~uint64_t();
    std::vector<std::function<void(const Texture&)>> _readers;
};

} // namespace Engine

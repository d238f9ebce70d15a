/*
 * Keeps the small bookkeeping of a picture that cameras draw into: its identity, its waiting
 * callbacks and its count of drawn frames.
 */
#include "engine/render/render_texture.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int samples)
    : _width(width), _height(height), _samples(samples < 1 ? 1 : samples)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A render texture needs a size of at least one pixel");
    static std::atomic<uint64_t> next = 1;
    _id = next++;
}

void RenderTexture::ReadPixels(std::function<void(const Texture&)> done)
{
    if (done)
        _readers.push_back(std::move(done));
}

std::vector<std::function<void(const Texture&)>> RenderTexture::TakeReaders()
{
    return std::exchange(_readers, {});
}

// Several cameras drawing in one frame count once, since the second call finds the same frame
// number stored.
void RenderTexture::MarkDrawn(uint64_t frame)
{
    if (std::exchange(_lastFrame, frame) != frame)
        ++_drawnFrames;
}

} // namespace Engine

#pragma once

#include "engine/render/texture.h"

#include <memory>

namespace Engine {

/// Draws the running cameras' views into the current OpenGL ES 3.0 context, which must outlive it.
/// The window makes one; the game never sees it. It keeps the meshes, textures and shaders it has
/// sent to the graphics driver, and lets go of those that have gone unused for a while. Cameras with a
/// target texture draw first, each into its texture; then the screen's cameras, then the interface.
class Renderer {
public:
    /// Samples to a pixel, for smooth edges: 1 for none, and no more than the driver has. With one
    /// sample, `filtersEdges` smooths the edges by a filter over the finished picture instead, before
    /// the interface is drawn: a little softer, and far cheaper on a software driver.
    explicit Renderer(int samples = 1, bool filtersEdges = false);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// One frame on the Device's screen size, then the screen captures that were asked for.
    void Draw();

    /// What the last frame drew, bottom row first.
    Texture ReadScreen() const;

    struct Stats {
        int drawCalls = 0;
        int instances = 0;
        long triangles = 0;
        int shadowCasters = 0;
    };
    const Stats& LastStats() const { return _stats; }
    int Samples() const;
    bool FiltersEdges() const;

private:
    struct Gpu;
    std::unique_ptr<Gpu> _gpu;
    Stats _stats;
};

} // namespace Engine

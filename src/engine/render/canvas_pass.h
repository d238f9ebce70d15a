#pragma once

#include "engine/math/vectors.h"
#include "engine/render/gl_program.h"

#include <functional>
#include <vector>

namespace Engine::Ui {
struct CanvasBatch;
}

namespace Engine {

/// Draws the interface's draw list over what the cameras drew, from the interface atlas, which it
/// keeps on the graphics driver and updates when a page has changed, and from the textures that cameras
/// drew, which the renderer hands it.
class CanvasPass {
public:
    CanvasPass();
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    /// Into the framebuffer that is bound, which is the screen's size. A batch of a texture that cameras
    /// drew is shown from the driver's texture that `textureOf` gives, or left out for 0. Returns the
    /// draw calls made.
    int Draw(Vec2 screenSize, const std::function<GLuint(const Ui::CanvasBatch&)>& textureOf);

private:
    GlProgram _program{"canvas"};
    GLuint _vao = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::vector<GLuint> _pages;
};

} // namespace Engine

#pragma once

#include "engine/math/vectors.h"
#include "engine/render/gl_program.h"

#include <vector>

namespace Engine {

/// Draws the interface's draw list over what the cameras drew, from the interface atlas, which it
/// keeps on the graphics driver and updates when a page has changed.
class CanvasPass {
public:
    CanvasPass();
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    /// Into the framebuffer that is bound, which is the screen's size. Returns the draw calls made.
    int Draw(Vec2 screenSize);

private:
    GlProgram _program{"canvas"};
    GLuint _vao = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::vector<GLuint> _pages;
};

} // namespace Engine

#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_draw_list.h"
#include "support/engine_test.h"

#include <string>
#include <vector>

namespace Testing {

/// A picture of the screen, rows from the top, RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Engine::Color At(Engine::Vec2 screenPoint) const;
};

/// Fills the draw list's triangles with the atlas, as a renderer would, on a black screen.
Picture Rasterize(const Engine::Ui::CanvasDrawList& list);
void WritePng(const std::string& path, const Picture& picture);

/// An engine with a screen of a given size and one canvas on it. Pictures of the screen go to the
/// folder named by TOLVANE_CANVAS_SHOTS, when it is set.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    void SetScreen(Engine::Vec2 size);
    Engine::Entity& AddPanel(const std::string& name, Engine::Entity* parent = nullptr);

    /// A press and a release a frame apart, with frames to let them through.
    void Tap(Engine::Vec2 point);
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release(Engine::Vec2 point);

    /// Lays out and draws a frame, and saves it when asked to.
    Picture Shoot(const std::string& name);

    Engine::Entity& root;
    Engine::Ui::Canvas& canvas;
};

} // namespace Testing

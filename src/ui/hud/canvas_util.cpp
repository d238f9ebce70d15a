/*
 * Converts a world point to screen pixels, then to a share of the camera's view, then to canvas
 * units.
 */
#include "ui/hud/canvas_util.h"

#include "engine/math/numbers.h"
#include "engine/render/camera.h"
#include "ui/hud/canvas_view.h"

namespace Game::Services {

CanvasUtil::CanvasUtil(Views::Canvas::CanvasView& canvasView, Engine::Camera& mainCamera)
    : _canvasView(canvasView), _mainCamera(mainCamera)
{}

Engine::Vec3 CanvasUtil::WorldToCanvasPosition(Engine::Vec3 world) const
{
    const Engine::Rect pixels = _mainCamera.PixelRect();
    const Engine::Vec3 screen = _mainCamera.WorldToScreenPoint(world);
    const Engine::Vec2 viewport{Engine::DivideOr(screen.x - pixels.min.x, pixels.size.x, 0),
                                Engine::DivideOr(screen.y - pixels.min.y, pixels.size.y, 0)};
    const Engine::Vec2 size = _canvasView.RectTransform().Size();
    // Moves the origin from the corner to the centre: on a canvas 1000 wide, a share of 0.75 gives
    // 750 - 500 = 250. Nothing is clamped, so points out of view land beyond the edges.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f, 0};
}

} // namespace Game::Services

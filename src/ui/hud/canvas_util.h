#pragma once

#include "engine/math/vectors.h"

namespace Engine {
class Camera;
}

namespace Game::Views::Canvas {
class CanvasView;
}

namespace Game::Services {

/// Where a point of the world stands on the HUD canvas, in canvas units from the canvas's centre.
class CanvasUtil {
public:
    CanvasUtil(Views::Canvas::CanvasView& canvasView, Engine::Camera& mainCamera);

    /// The point's place in the main camera's view, scaled to the canvas; z is 0.
    Engine::Vec3 WorldToCanvasPosition(Engine::Vec3 world) const;

private:
    Views::Canvas::CanvasView& _canvasView;
    Engine::Camera& _mainCamera;
};

} // namespace Game::Services

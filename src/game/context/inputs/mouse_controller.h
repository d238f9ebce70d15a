#pragma once

#include "engine/math/vectors.h"
#include "framework/essence/controller.h"

/// Inside the authoring tool, turns the left mouse button into the game's touch events, once a frame:
/// a press, then a move in every frame that the button is held (the first with no travel), then a
/// release. Positions are screen pixels from the bottom left, with z 0.
namespace Game::Controllers::Inputs {

class MouseController : public Corvix::Essence::Controller {
protected:
    void OnUpdate(float deltaTime) override;

private:
    bool _isMouseDown = false;
    Engine::Vec3 _lastMousePosition{};
};

} // namespace Game::Controllers::Inputs

#pragma once

#include "framework/essence/controller.h"

/// Turns the first finger on the screen into the game's touch events, and the back key into its exit
/// request, once a frame. Positions are screen pixels from the bottom left, with z 0. A finger that
/// comes down while another is on the screen is not read. Bound on a device; inside the authoring tool
/// the mouse and keyboard controllers stand in.
namespace Game::Controllers::Inputs {

class TouchController : public Corvix::Essence::Controller {
protected:
    void OnUpdate(float deltaTime) override;
};

} // namespace Game::Controllers::Inputs

#pragma once

#include "engine/math/vectors.h"
#include "framework/essence/controller.h"
#include "game/data/common_settings.h"

/// Turns a press that travels far enough into one swipe, left, right, up or down by the axis of the
/// longer travel (a tie counts as vertical). The travel is measured in screen pixels from where the
/// press began, against CommonSettings.MinSwipeDistance; a press gives at most one swipe. Inside the
/// authoring tool it reads the left mouse button, on a device the first finger.
namespace Game::Controllers::Inputs {

class SwipeController : public Corvix::Essence::Controller {
public:
    explicit SwipeController(Configs::CommonSettings& settings) : _settings(settings) {}

protected:
    void OnUpdate(float deltaTime) override;

private:
    void ReadMouse();
    void ReadTouch();
    void Begin(Engine::Vec2 point);
    void Test(Engine::Vec2 point);

    Configs::CommonSettings& _settings;
    bool _inProgress = false;
    Engine::Vec2 _startPoint{};
};

} // namespace Game::Controllers::Inputs

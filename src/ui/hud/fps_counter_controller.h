#pragma once

#include "framework/essence/controller.h"
#include "game/components/fps_counter_view.h"

namespace Game::Controllers::Canvas {

/// The frame rate in the corner, for developers: only in a developer build, in the game rather than
/// the authoring tool, and outside creative mode. It shows the frames per real second since its last
/// sample, every Frequency seconds of scaled time.
class FpsCounterController : public Corvix::Essence::Controller {
public:
    static constexpr float Frequency = 0.5f;

    explicit FpsCounterController(Components::FpsCounterView& view);

protected:
    void OnUpdate(float deltaTime) override;

private:
    Components::FpsCounterView& _view;
    bool _isAvailable = false;
    float _timer = 0;
    int _frames = 0;
    double _sampledAt = 0;
};

} // namespace Game::Controllers::Canvas

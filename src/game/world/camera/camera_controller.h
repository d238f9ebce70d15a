#pragma once

#include "engine/render/camera.h"
#include "framework/essence/controller.h"
#include "game/data/camera_settings.h"
#include "game/data/game_model.h"
#include "game/world/camera/camera_view.h"

#include <map>

/// Chooses the live camera as the run goes: each gameplay event of its table makes its camera live, the
/// fight cameras are framed by the fighters' level, and a load or restart returns to the idle camera.
/// Every frame the camera pointer takes the place the gameplay wrote into the model (x at half
/// amplitude, yaw only), and the running camera's offset follows the hero's level and height, easing
/// its height by a fifth of the gap per frame. Shakes are forwarded to the view.
namespace Game::Controllers::Gameplay {

class CameraController : public Corvix::Essence::Controller {
public:
    CameraController(Views::Gameplay::CameraView& view, Engine::Camera& camera, Models::GameModel& model,
                     Configs::CameraSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void ChangeComposedCamera(Constants::GameCameraType type, int level, const Configs::CameraPreset& preset);
    void OnRevive(Constants::FailType failType);

    Views::Gameplay::CameraView& _view;
    Engine::Camera& _camera;
    Models::GameModel& _model;
    Configs::CameraSettings& _settings;
    float _yOffset = 0;
    std::map<const Corvix::Essence::CorvixEvent<>*, Constants::GameCameraType> _cameraByEvent;
};

} // namespace Game::Controllers::Gameplay

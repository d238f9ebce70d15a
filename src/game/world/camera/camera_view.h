#pragma once

#include "engine/cameras/camera_impulse.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/world/camera/game_camera_type.h"

#include <vector>

namespace Game::Views::Gameplay {

struct CameraViewParts {
    /// Followed by the cameras; the gameplay moves it.
    Engine::Entity& _cameraPointer;
    Engine::ImpulseSource& _impulseSource;
    /// One per camera type, in value order; the Running one follows with an offset.
    std::vector<Engine::VirtualCamera*> _cameras;
};

/// The rig's virtual cameras, one per camera situation, of which the current one has priority 1 and the
/// rest 0. It starts on the first. Positions are local to each camera's parent; angles in degrees.
///
///     pointer.Add<CameraView>(CameraViewParts{pointer, impulse, cameras});
class CameraView : public Engine::WithParts<CameraViewParts> {
public:
    CameraView(Engine::Entity& entity, CameraViewParts parts);

    Engine::VirtualCamera& GetCamera(Constants::GameCameraType type) const;
    Constants::GameCameraType CurrentType() const { return _currentType; }
    void ChangeCamera(Constants::GameCameraType type);
    void SetCameraPoisition(Constants::GameCameraType type, Engine::Vec3 position);
    /// The camera follows and looks at the entity.
    void SetCameraPointer(Constants::GameCameraType type, Engine::Entity* target);
    /// Half the x, the rest as it is; only the yaw of the rotation.
    void SetPointerTransform(Engine::Vec3 position, Engine::Quat rotation);
    /// The running camera's offset across and up, as the hero's size and height ask; a held offset wins.
    void SetRunningOffset(float x, float y);
    /// The running camera keeps this whole offset from now on, whatever SetRunningOffset asks: the
    /// developer panel's camera sliders.
    void HoldRunningOffset(Engine::Vec3 offset);
    /// Not started: moves the camera's zoom, tilt and pan from where they are to the targets over the
    /// blend, on unscaled time; a blend of 0 or less sets nothing.
    Engine::Routine Recompose(Constants::GameCameraType type, float zoom, float tilt, float pan,
                              float blendDuration);
    void Shake(float force) const { _impulseSource.Raise(force); }

private:
    Constants::GameCameraType _currentType = Constants::GameCameraType::Idle;
    bool _isRunningOffsetHeld = false;
};

} // namespace Game::Views::Gameplay

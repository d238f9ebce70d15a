#pragma once

#include "engine/cameras/camera_shot.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// Moves the real camera of its entity to the shot of the winning virtual camera, once a frame after
/// late update. When another camera wins, the rig blends from what it showed to the new shot over the
/// winner's blend time; a blend cut short starts again from where it had come to. Impulses raised near
/// the camera then shake it. A rig with no live virtual camera leaves its camera alone. Runs on
/// unscaled time.
///
///     Entity& eye = Entity::Create("Main Camera");
///     eye.Add<Camera>();
///     auto& rig = eye.Add<CameraRig>();
class CameraRig : public Component {
public:
    using Component::Component;

    /// The shake is multiplied by this; 0 ignores impulses.
    float impulseGain = 1;

    /// The virtual camera being shown or blended to, or null.
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendTime > 0 && _blendElapsed < _blendTime; }
    /// What the rig showed last, before the shake.
    const CameraShot& Output() const { return _output; }

    /// For the Application, after late update: every running rig, in the order they began to run.
    static void RunAll(float unscaledSeconds);

private:
    void Activated() override;
    void Deactivated() override;

    void Run(float unscaledSeconds);
    void Shake(Camera& camera);

    Weak<VirtualCamera> _live;
    /// The camera blended from while it lives; else the shot it had come to.
    Weak<VirtualCamera> _from;
    CameraShot _fromShot;
    CameraShot _output;
    float _blendTime = 0;
    float _blendElapsed = 0;
    float (*_blendEasing)(float) = nullptr;
    bool _hasOutput = false;
};

} // namespace Engine

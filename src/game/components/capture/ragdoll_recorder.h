#pragma once

#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

#include <vector>

namespace Game::Components {

struct RagdollRecorderParts {
    Engine::Entity& _camera;
    float _cameraOffsetZ = -3.5f;
    Engine::Entity& _headTransform;
    Engine::Entity& _plevisTransform;
    Engine::RigidBody& _plevisRigidbody;
    std::vector<Engine::RigidBody*> _ragdollBodies;
    /// Holds the pose of the clip "RagdollFlying".
    Engine::ClipPlayer& _animation;
    /// Where the pose stands in the clip, 0 to 1.
    float _animationTime = 0;
    Engine::ForceMode _forceMode = Engine::ForceMode::Impulse;
    float _impulsePower = 1;
    float _impulseHeight = 1;
};

/// A developer's rig for tuning the boss's flight down the track: a left mouse press throws the posed
/// figure forward and up; the next press logs how far the head went and how long the flight took, puts
/// the figure back and holds it posed again. The camera follows the head.
class RagdollRecorder : public Engine::WithParts<RagdollRecorderParts> {
public:
    static constexpr const char* AnimationName = "RagdollFlying";

    using WithParts::WithParts;

    bool IsRagdollEnabled() const { return _isRagdolEnabled; }
    /// What a press does: ends a flight with its figures, or throws.
    void Press();

protected:
    void Created() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetRagdoll(bool isOn);
    void PlaceCamera(bool atOnce);

    Engine::Vec3 _initPlevisPosition;
    bool _isRagdolEnabled = false;
    double _timeStamp = 0;
};

} // namespace Game::Components

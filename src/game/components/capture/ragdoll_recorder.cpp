/*
 * Switches a figure between two states: held, with kinematic bodies and a clip sampled at a chosen
 * point, and thrown, with the bodies left to physics. Created begins in the held state and Press
 * alternates the two, putting the figure back at its start each time. LateUpdate moves the camera
 * after the head.
 */
#include "game/components/capture/ragdoll_recorder.h"

#include "engine/animation/animation_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

namespace Game::Components {

using namespace Engine;

void RagdollRecorder::Created()
{
    _initPlevisPosition = _plevisTransform.LocalPosition();
    if (AnimationState* state = _animation.State(AnimationName)) {
        // At speed zero the clip does not advance by itself; Update sets its time.
        state->SetSpeed(0);
        _animation.Play(AnimationName);
    }
    SetRagdoll(false);
    PlaceCamera(true);
}

void RagdollRecorder::Update()
{
    // Written every frame while held, so that a changed _animationTime shows in the pose; in
    // flight the clip's time is left alone.
    if (!_isRagdolEnabled)
        if (AnimationState* state = _animation.State(AnimationName))
            state->SetNormalizedTime(_animationTime);
    if (Input::WentDown(Key::Mouse))
        Press();
}

void RagdollRecorder::Press()
{
    // Logged before the figure is put back, while the head is still where the flight took it.
    if (_isRagdolEnabled)
        Log::Warning("<color=yellow>Distance: {:.2f}, Duration: {:.2f}</color>", _headTransform.Position().z,
                     Time::RealNow() - _timeStamp);
    else
        _timeStamp = Time::RealNow();
    _plevisTransform.SetLocalPosition(_initPlevisPosition);
    _plevisTransform.SetLocalRotation(Quat(1, 0, 0, 0));
    // The body gets the transform's new world pose as well, so that physics does not carry on from
    // where the flight ended.
    _plevisRigidbody.SetPosition(_plevisTransform.Position());
    _plevisRigidbody.SetRotation(_plevisTransform.Rotation());
    PlaceCamera(true);
    SetRagdoll(!_isRagdolEnabled);
}

void RagdollRecorder::SetRagdoll(bool isOn)
{
    _isRagdolEnabled = isOn;
    for (RigidBody* body : _ragdollBodies) {
        body->SetUseGravity(isOn);
        // Has to come before the force, since a kinematic body does not respond to forces.
        body->SetKinematic(!isOn);
        body->SetDetectCollisions(isOn);
        // With height 2 and power 3, each body is given (0, 6, 3).
        if (isOn)
            body->AddForce(Vec3(0, _impulseHeight, 1) * _impulsePower, _forceMode);
        else {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
    }
}

void RagdollRecorder::LateUpdate()
{
    PlaceCamera(false);
}

void RagdollRecorder::PlaceCamera(bool atOnce)
{
    const Vec3 head = _headTransform.Position();
    Vec3 at = _camera.Position();
    at.x = head.x;
    const float target = head.z + _cameraOffsetZ;
    // Each call covers a tenth of the remaining way: towards 10 from 0, the camera goes to 1, then
    // to 1.9. Its x follows without delay and its y stays.
    at.z = atOnce ? target : Lerp(at.z, target, 0.1f);
    _camera.SetPosition(at);
}

} // namespace Game::Components

/*
 * Keeps one virtual camera per camera type and makes one live by giving it priority 1 while the
 * others stay at 0. The list is indexed by the type's number, so its order must match the enum.
 * The remaining methods adjust single cameras or the shared pointer without changing which one is
 * live.
 */
#include "game/world/camera/camera_view.h"

#include "engine/core/tracked.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"

#include <stdexcept>

namespace Game::Views::Gameplay {

using Constants::GameCameraType;
using Constants::GameCameraTypeExtensions::ToInt;

CameraView::CameraView(Engine::Entity& entity, CameraViewParts parts) : WithParts(entity, std::move(parts))
{
    // Checked up front because GetCamera later dereferences whatever stands at the type's index.
    if (_cameras.size() != static_cast<size_t>(ToInt(GameCameraType::Count)))
        throw std::invalid_argument("The camera view needs one camera per camera type.");
    for (Engine::VirtualCamera* camera : _cameras)
        if (!camera)
            throw std::invalid_argument("The camera view's list has a gap.");
    for (Engine::VirtualCamera* camera : _cameras)
        camera->SetPriority(0);
    _cameras.front()->SetPriority(1);
}

Engine::VirtualCamera& CameraView::GetCamera(GameCameraType type) const
{
    return *_cameras.at(static_cast<size_t>(ToInt(type)));
}

void CameraView::ChangeCamera(GameCameraType type)
{
    // Lowering comes before raising, so choosing the camera that is already live leaves it at 1.
    GetCamera(_currentType).SetPriority(0);
    _currentType = type;
    GetCamera(type).SetPriority(1);
}

void CameraView::SetCameraPoisition(GameCameraType type, Engine::Vec3 position)
{
    GetCamera(type).GetEntity().SetLocalPosition(position);
}

void CameraView::SetCameraPointer(GameCameraType type, Engine::Entity* target)
{
    Engine::VirtualCamera& camera = GetCamera(type);
    camera.Follow(target);
    camera.LookAt(target);
}

void CameraView::SetPointerTransform(Engine::Vec3 position, Engine::Quat rotation)
{
    // Sideways movement is halved to calm the picture: a hero at x = 3 puts the pointer at 1.5.
    // Dropping pitch and roll keeps the horizon level.
    _cameraPointer.SetLocalPosition({position.x * 0.5f, position.y, position.z});
    _cameraPointer.SetLocalRotation(Engine::FromEuler({0, Engine::ToEuler(rotation).y, 0}));
}

void CameraView::SetRunningOffset(float x, float y)
{
    // A held offset wins over the controller's call, which comes every frame and would overwrite
    // it at once.
    if (_isRunningOffsetHeld)
        return;
    Engine::VirtualCamera& running = GetCamera(GameCameraType::Running);
    // Only x and y change; the distance behind the hero stays as it was set.
    running.followOffset.x = x;
    running.followOffset.y = y;
}

void CameraView::HoldRunningOffset(Engine::Vec3 offset)
{
    _isRunningOffsetHeld = true;
    GetCamera(GameCameraType::Running).followOffset = offset;
}

Engine::Routine CameraView::Recompose(GameCameraType type, float zoom, float tilt, float pan,
                                      float blendDuration)
{
    // The camera may be destroyed while the blend waits between frames, so each step asks the weak
    // handle again and does nothing once it is gone.
    const Engine::Weak<Engine::VirtualCamera> camera(&GetCamera(type));
    const float fromZoom = camera->zoomScale;
    const float fromTilt = camera->tilt;
    const float fromPan = camera->pan;
    co_await Corvix::Animation::Tweener::TweenUnscaled(blendDuration, [=](float t) {
        if (Engine::VirtualCamera* live = camera.Get()) {
            live->zoomScale = Engine::LerpUnclamped(fromZoom, zoom, t);
            live->tilt = Engine::LerpUnclamped(fromTilt, tilt, t);
            live->pan = Engine::LerpUnclamped(fromPan, pan, t);
        }
    });
}

} // namespace Game::Views::Gameplay

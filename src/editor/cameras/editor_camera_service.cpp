/*
 * Moves the editor's cameras and converts between world and screen points for the controllers,
 * finding the camera anew by its type on each call. The track's length is read from the shared
 * model every time, so a changed PathSize counts from the next call on. Most cameras are moved at
 * once through their entity, but the perspective one is only given a target, which the camera view
 * then approaches frame by frame.
 */
#include "editor/cameras/editor_camera_service.h"

#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "framework/framework_error.h"

#include <algorithm>
#include <string>

namespace LevelEditor::Services {

using Data::EditorCameraType;

EditorCameraService::EditorCameraService(Views::EditorCameraView& cameraView, Data::EditorModel& model)
    : _cameraView(cameraView), _model(model)
{}

// Turns the view's null for an unknown type into a FrameworkError, so the other methods can use
// the reference without a test.
Engine::Camera& EditorCameraService::CameraOf(EditorCameraType type) const
{
    Engine::Camera* camera = _cameraView.GetCameraByType(type);
    if (!camera)
        throw Corvix::FrameworkError("There is no editor camera of type " + std::to_string(int(type)) + ".");
    return *camera;
}

float EditorCameraService::ClampToTrack(float z) const
{
    // std::clamp needs its lower bound to be no greater than its upper one, so a negative PathSize
    // counts as 0 and every z becomes 0. With PathSize 30, a z of 35 gives 30.
    return std::clamp(z, 0.0f, std::max(_model.PathSize, 0.0f));
}

Engine::Vec2 EditorCameraService::WorldToCanvasPosition(EditorCameraType type, Engine::Vec3 point) const
{
    const Engine::Vec3 screen = CameraOf(type).WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

Engine::Vec3 EditorCameraService::CanvasToWorldPosition(EditorCameraType type, Engine::Vec2 point) const
{
    return CameraOf(type).ScreenToWorldPoint({point.x, point.y, 0});
}

Engine::Vec3 EditorCameraService::GetCameraPosition(EditorCameraType type) const
{
    return CameraOf(type).GetEntity().Position();
}

void EditorCameraService::MoveCameraPosition(Engine::Vec3 delta, EditorCameraType type)
{
    Engine::Entity& camera = CameraOf(type).GetEntity();
    Engine::Vec3 position = camera.Position();
    position.z = ClampToTrack(position.z + delta.z);
    camera.SetPosition(position);
}

void EditorCameraService::SetCameraPositionZ(float z, EditorCameraType type)
{
    if (type == EditorCameraType::Perspective) {
        // The result is dropped on purpose: the call throws if there is no such camera, before a
        // target is set.
        CameraOf(type);
        _cameraView.SetTargetPosition(z);
        return;
    }
    Engine::Entity& camera = CameraOf(type).GetEntity();
    Engine::Vec3 position = camera.Position();
    // Only the top camera is held to the track; the navigator and front cameras take z as given.
    position.z = type == EditorCameraType::Top ? ClampToTrack(z) : z;
    camera.SetPosition(position);
}

float EditorCameraService::GetCanvasScaleForCamera(EditorCameraType type) const
{
    const Engine::Camera& camera = CameraOf(type);
    // With a viewport height of 0.5, a screen 900 high and an orthographic size of 9, this is 450
    // / 18 = 25 pixels per unit.
    return camera.viewport.size.y * Engine::Device::Get().screenSize.y / (2 * camera.orthographicSize);
}

Engine::Rect EditorCameraService::ViewRect(EditorCameraType type) const
{
    return CameraOf(type).PixelRect();
}

void EditorCameraService::FrameTrack(EditorCameraType type, float margin, float halfWidth)
{
    Engine::Camera& camera = CameraOf(type);
    const float length = std::max(_model.PathSize, 0.0f);
    const float aspect = camera.Aspect();
    // The orthographic size is half the visible height, and the width follows from the aspect. For
    // a length of 10, margin 4, halfWidth 7 and aspect 0.5, the height needs 9 but the width needs
    // 14, so 14 wins. An aspect of 0 leaves the width out instead of dividing by it.
    camera.orthographicSize = std::max(length / 2 + margin, aspect > 0 ? halfWidth / aspect : 0.0f);
    SetCameraPositionZ(length / 2, type);
}

} // namespace LevelEditor::Services

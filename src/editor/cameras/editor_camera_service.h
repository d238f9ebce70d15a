#pragma once

#include "editor/cameras/editor_camera_view.h"
#include "editor/data/editor_model.h"
#include "engine/math/rect.h"
#include "engine/math/vectors.h"

/// Camera moves and conversions between world points and screen points (pixels from the bottom left)
/// for the editor's controllers, each on the camera of the EditorCameraType given. The cameras' z is
/// their place along the track; the top camera is kept within [0, PathSize].
namespace LevelEditor::Services {

class EditorCameraService {
public:
    EditorCameraService(Views::EditorCameraView& cameraView, Data::EditorModel& model);

    Engine::Vec2 WorldToCanvasPosition(Data::EditorCameraType type, Engine::Vec3 point) const;
    /// The world point of the screen point (x, y) on the camera's own plane.
    Engine::Vec3 CanvasToWorldPosition(Data::EditorCameraType type, Engine::Vec2 point) const;
    Engine::Vec3 GetCameraPosition(Data::EditorCameraType type) const;
    /// Adds delta's z to the camera's, clamped to [0, PathSize]; x and y are ignored.
    void MoveCameraPosition(Engine::Vec3 delta, Data::EditorCameraType type);
    /// The top camera's z is clamped first; the perspective camera glides there instead of jumping.
    void SetCameraPositionZ(float z, Data::EditorCameraType type);
    /// Pixels per world unit of an orthographic camera: its viewport's height × the screen's height ⁄
    /// (2 × its orthographic size).
    float GetCanvasScaleForCamera(Data::EditorCameraType type) const;
    /// The camera's part of the screen, in pixels.
    Engine::Rect ViewRect(Data::EditorCameraType type) const;
    /// Points an orthographic camera at the middle of the track and sizes it to show the whole track,
    /// with `margin` beyond either end, and at least `halfWidth` to either side of it.
    void FrameTrack(Data::EditorCameraType type, float margin, float halfWidth);

private:
    Engine::Camera& CameraOf(Data::EditorCameraType type) const;
    float ClampToTrack(float z) const;

    Views::EditorCameraView& _cameraView;
    Data::EditorModel& _model;
};

} // namespace LevelEditor::Services

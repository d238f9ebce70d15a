#pragma once

#include "editor/data/editor_enums.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

/// The editor's four cameras. The navigator and top cameras look down on the track (screen up is +z),
/// the front camera looks along it, and the perspective camera glides to the z it is sent to: each
/// frame it covers 0.15625 of the way left (a smooth step at 0.25), and it arrives within 0.0001.
namespace LevelEditor::Views {

struct EditorCameraViewParts {
    Engine::Camera& _navigatorCamera;
    Engine::Camera& _topCamera;
    Engine::Camera& _frontCamera;
    Engine::Camera& _perspectiveCamera;
};

class EditorCameraView : public Engine::WithParts<EditorCameraViewParts> {
public:
    using WithParts::WithParts;

    /// Null for a value that names no camera.
    Engine::Camera* GetCameraByType(Data::EditorCameraType type) const;
    /// Where the perspective camera glides to, along z.
    void SetTargetPosition(float z) { _targetPosition = z; }
    float TargetPosition() const { return _targetPosition; }
    float CurrentPosition() const { return _currentPosition; }

protected:
    void Update() override;

private:
    float _currentPosition = 0;
    float _targetPosition = 0;
};

} // namespace LevelEditor::Views

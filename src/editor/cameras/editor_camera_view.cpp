#include "editor/cameras/editor_camera_view.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

namespace LevelEditor::Views {

Engine::Camera* EditorCameraView::GetCameraByType(Data::EditorCameraType type) const
{
    switch (type) {
    case Data::EditorCameraType::Navigator: return &_navigatorCamera;
    case Data::EditorCameraType::Top: return &_topCamera;
    case Data::EditorCameraType::Front: return &_frontCamera;
    case Data::EditorCameraType::Perspective: return &_perspectiveCamera;
    }
    return nullptr;
}

void EditorCameraView::Update()
{
    if (_currentPosition == _targetPosition)
        return;
    const float next = Engine::SmoothStep(_currentPosition, _targetPosition, 0.25f);
    // Once a step is too small to move the float, the glide has arrived.
    _currentPosition = next == _currentPosition ? _targetPosition : next;
    Engine::Entity& camera = _perspectiveCamera.GetEntity();
    Engine::Vec3 position = camera.Position();
    position.z = _currentPosition;
    camera.SetPosition(position);
}

} // namespace LevelEditor::Views

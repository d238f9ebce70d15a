#include "editor/cameras/editor_camera_view.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

#include <cmath>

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
    // A glide only ever halves toward its target, so it arrives once it is closer than anyone can see.
    constexpr float Arrived = 1e-4f;
    _currentPosition = std::abs(_targetPosition - next) < Arrived ? _targetPosition : next;
    Engine::Entity& camera = _perspectiveCamera.GetEntity();
    Engine::Vec3 position = camera.Position();
    position.z = _currentPosition;
    camera.SetPosition(position);
}

} // namespace LevelEditor::Views

/*
 * Switches the room and its camera on and off together, and while it is active works out the field
 * of view and each chest's roll anew every frame. OpenChest only starts the opening; Update then
 * sees IsOpened and stops rocking that chest.
 */
#include "ui/chest_room/chest_room_scene_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"

#include <cmath>

namespace Game::Features::ChestRoom::Views {

void ChestRoomSceneView::Show()
{
    GetEntity().SetActive(true);
    _camera.GetEntity().SetActive(true);
    FitCamera();
    for (ChestRoomChestView* chest : _chests)
        chest->Reset();
}

void ChestRoomSceneView::FitCamera()
{
    const float aspect = _camera.Aspect();
    float fieldOfView = _fieldOfView;
    if (aspect > 0 && aspect < _fitAspect) {
        // Keeps the visible width constant by raising the half height as the screen narrows. At an
        // aspect of 0.45 against 0.5625 the tangent grows by 1.25, and 49 degrees become about 59.
        const float halfHeight = std::tan(glm::radians(_fieldOfView * 0.5f)) * _fitAspect / aspect;
        fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    }
    _camera.fieldOfView = fieldOfView;
}

void ChestRoomSceneView::Hide()
{
    GetEntity().SetActive(false);
    _camera.GetEntity().SetActive(false);
}

void ChestRoomSceneView::OpenChest(int index, bool hasGems)
{
    if (index >= 0 && index < ChestsCount())
        _chests[static_cast<size_t>(index)]->Open(hasGems);
}

void ChestRoomSceneView::Update()
{
    FitCamera();
    const float time = static_cast<float>(Engine::Time::UnscaledNow());
    for (size_t i = 0; i < _chests.size(); ++i) {
        Engine::Entity& chest = _chests[i]->GetEntity();
        // A chest only ever turns about z: its row faces the camera.
        const float z = Engine::ToEuler(chest.LocalRotation()).z;
        float roll = 0;
        // DeltaAngle gives the short way round to upright: from 6 degrees, a step of 0.15 leaves
        // 5.1.
        if (_chests[i]->IsOpened)
            roll = z + Engine::DeltaAngle(z, 0) * _rotationLerpSpeed;
        else
            roll = std::sin(time * _rotationSpeed + static_cast<float>(i) / _rotationIndexDivider) *
                   _rotationAmplitude;
        chest.SetLocalRotation(Engine::FromEuler({0, 0, roll}));
    }
}

} // namespace Game::Features::ChestRoom::Views

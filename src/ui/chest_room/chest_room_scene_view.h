#pragma once

#include "engine/render/camera.h"
#include "ui/chest_room/chest_room_chest_view.h"

#include <vector>

/// The 3-D chest room, filmed by a camera of its own that is on only while the room shows; the chest
/// room popup's canvas is drawn over it. Closed chests rock about z, each a little behind the one
/// before (sin(unscaled time × `_rotationSpeed` + i / `_rotationIndexDivider`) × `_rotationAmplitude`
/// degrees); an open one settles upright by `_rotationLerpSpeed` of the way each frame.
namespace Game::Features::ChestRoom::Views {

struct ChestRoomSceneViewParts {
    Engine::Camera& _camera;
    std::vector<ChestRoomChestView*> _chests;
    float _rotationAmplitude = 6;
    float _rotationSpeed = 3;
    float _rotationIndexDivider = 1.5f;
    float _rotationLerpSpeed = 0.15f;
    /// The camera's vertical field of view, in degrees, on screens as wide as `_fitAspect` (width by
    /// height) or wider; a narrower screen widens it, so that the whole row of chests stays in sight.
    float _fieldOfView = 49;
    float _fitAspect = 9.0f / 16.0f;
};

class ChestRoomSceneView : public Engine::WithParts<ChestRoomSceneViewParts> {
public:
    using WithParts::WithParts;

    /// Active with its camera on, every chest closed.
    void Show();
    /// Inactive, its camera off.
    void Hide();
    void OpenChest(int index, bool hasGems);

    int ChestsCount() const { return static_cast<int>(_chests.size()); }
    const std::vector<ChestRoomChestView*>& Chests() const { return _chests; }
    Engine::Camera& Camera() const { return _camera; }

protected:
    void Update() override;

private:
    void FitCamera();
};

} // namespace Game::Features::ChestRoom::Views

#pragma once

#include "game/world/camera/camera_view.h"

#include <cstdint>

/// The game's sixteen virtual cameras and where each stands, as the gameplay scene lays them out under
/// the scene root: the camera pointer that they follow and look at (the hero's place as the gameplay
/// writes it, at half its steering), the shake source, and the view over both. The road runs along +z
/// with the hero at the pointer; offsets are metres in the pointer's yaw. The Idle camera is a child of
/// the pointer, placed by the controller. Cameras stay in front of the scenery of the given layers.
namespace Game::Views::Gameplay {

CameraView& BuildCameraRig(Engine::Entity& parent, uint32_t sceneryLayers);

} // namespace Game::Views::Gameplay

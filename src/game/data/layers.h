#pragma once

#include <cstdint>

/// The engine layers that the game gives a meaning. Cameras cull by them, ray casts and contacts
/// choose by them; a new child takes its parent's layer.
namespace Game::Layers {

inline constexpr int Default = 0;
/// The road's colliders: what the level builder's height probe and the cameras' scenery test hit.
inline constexpr int Roads = 6;
/// The mobs, which the cameras stop drawing beyond their culling distance.
inline constexpr int Mobs = 8;
/// The chest room, which only its own camera draws.
inline constexpr int ChestRoom = 9;
/// Models shown inside the interface, far from the level: the hats' icons and the hat popup's turning
/// hat. Only the cameras that draw them into textures see this layer.
inline constexpr int Stage = 20;

constexpr uint32_t Mask(int layer)
{
    return uint32_t{1} << layer;
}

} // namespace Game::Layers

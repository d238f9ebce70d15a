#pragma once

/// The physics layers that the game's code names, 0 to 31. Whatever lays a collider on one of them
/// and whatever casts rays against it read the number from here.
namespace Game::Constants::Layers {

/// The road colliders that the hero stands on and finds its height from.
constexpr int Roads = 6;

} // namespace Game::Constants::Layers

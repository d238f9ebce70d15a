#pragma once

#include <cstdint>

/// The engine layers (0 to 31) that the game scene gives a meaning. Cameras cull and rays look by
/// masks of them.
namespace Game::Constants {

struct Layers {
    /// The road colliders, on which characters and level objects stand.
    static constexpr int Roads = 9;
    /// The mobs, which the cameras stop drawing beyond their culling distance.
    static constexpr int Mobs = 8;

    static constexpr uint32_t Mask(int layer) { return 1u << layer; }
};

} // namespace Game::Constants

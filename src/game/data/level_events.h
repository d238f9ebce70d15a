#pragma once

#include "game/data/event_keys.h"

/// The keys of a level's flow: load, build, start, end, restart and go on.
namespace Game::Constants {

struct LevelEvents {
    /// Clear the built level (pooled objects return).
    static inline const CorvixEvent<> Clear;
    /// The level has been cleared.
    static inline const CorvixEvent<> Cleared;
    /// Build the current level.
    static inline const CorvixEvent<> Load;
    /// The level is built; every world and HUD controller sets itself up.
    static inline const CorvixEvent<> Loaded;
    /// First tap while the rage offer's video is ready.
    static inline const CorvixEvent<> BeforeStarted;
    /// The run started.
    static inline const CorvixEvent<> Started;
    /// The level is won.
    static inline const CorvixEvent<> Completed;
    /// Restart the level in place.
    static inline const CorvixEvent<> Restart;
    /// Go on to the next level.
    static inline const CorvixEvent<> Next;
    /// Heard by the respawn popup; never raised.
    static inline const CorvixEvent<> Respawn;
};

} // namespace Game::Constants

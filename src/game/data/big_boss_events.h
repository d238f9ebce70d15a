#pragma once

#include "game/data/event_keys.h"

/// The keys of the big-boss fight. None carries a payload.
namespace Game::Constants {

struct BigBossEvents {
    /// The big boss begins an attack (tutorial prompt to dodge).
    static inline const CorvixEvent<> Attack;
    /// The big boss has lost its health to the hero's punches.
    static inline const CorvixEvent<> Beaten;
    /// The big boss is down after the hero's finishing blow.
    static inline const CorvixEvent<> Defeated;
    /// The big boss falls (sound, haptics).
    static inline const CorvixEvent<> Fall;
    /// A big-boss punch missed because the hero dodged.
    static inline const CorvixEvent<> Missed;
    /// A big-boss punch hit the hero.
    static inline const CorvixEvent<> Punch;
    /// The big boss enters rage.
    static inline const CorvixEvent<> Rage;
    /// The hero has reached the big boss.
    static inline const CorvixEvent<> Reached;
    /// The big boss becomes tired and can be hit (tutorial prompt).
    static inline const CorvixEvent<> Tired;
    /// The big boss has won (camera preset, slow motion).
    static inline const CorvixEvent<> Victory;
};

} // namespace Game::Constants

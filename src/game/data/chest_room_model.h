#pragma once

#include "engine/storage/record.h"

/// The keys held for the chest room and how many visits it has had, saved under "ChestRoomModel". The
/// visit count seeds the room's prizes, so a visit offers the same prizes however often it is played.
namespace Game::Features::ChestRoom {

class ChestRoomModel {
public:
    static constexpr const char* ChestRoomStateKey = "ChestRoomModel";

    /// Writes all five fields and flushes.
    void SavePlayerState() const;
    /// Takes KeysBalance and Iteration from the stored record, when there is a readable one; either
    /// below 0 reads as 0.
    void LoadPlayerState();

    /// During a run, with the keys picked up in it.
    int KeysBalance = 0;
    /// The balance last committed, to go back to on a restart.
    int CachedKeysBalance = 0;
    /// Finished visits.
    int Iteration = 0;
    /// In the current visit.
    int ChestsOpened = 0;
    bool IsBestPrizeClaimed = false;

    RECORD_FIELDS(KeysBalance, CachedKeysBalance, Iteration, ChestsOpened, IsBestPrizeClaimed)
};

} // namespace Game::Features::ChestRoom

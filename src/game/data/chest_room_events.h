#pragma once

#include "game/data/event_keys.h"

#include <vector>

/// The keys of the chest room and of the keys that lead to it. Only ClaimPrizes carries a payload.
namespace Game::Features::ChestRoom::DataTypes {

using Constants::CorvixEvent;

struct ChestRoomEvents {
    /// The chest room has opened.
    static inline const CorvixEvent<> Enter;
    /// The chest room has closed; the key counter commits what is left.
    static inline const CorvixEvent<> Exit;
    /// A chest was opened.
    static inline const CorvixEvent<> ChestOpened;
    /// A regular prize was taken (haptics).
    static inline const CorvixEvent<> RegularPrizeCollected;
    /// The best prize was taken.
    static inline const CorvixEvent<> BestPrizeCollected;
    /// A key was picked up on the road.
    static inline const CorvixEvent<> KeyCollected;
    /// A plain claim, or more keys declined (haptics).
    static inline const CorvixEvent<> ButtonClicked;
    /// More keys were granted for a video.
    static inline const CorvixEvent<> MoreKeysReceived;
    /// The prizes were claimed multiplied.
    static inline const CorvixEvent<> PrizeMultiplied;
    /// The room's prizes are claimed; the balance credits the gems.
    static inline const CorvixEvent<std::vector<Game::DataTypes::ClaimRewardsData>> ClaimPrizes;
};

} // namespace Game::Features::ChestRoom::DataTypes

#pragma once

#include "engine/storage/record.h"

#include <string>

/// The player's saved progress, stored as JSON under "PlayerState": exactly these eleven members, in
/// this order. The game model derives from it, and only this part of the model is ever saved.
namespace Game::DataTypes {

class PlayerStateData {
public:
    static constexpr const char* PlayerStateKey = "PlayerState";
    /// Upgrade levels above this are read as this, so that no stored number makes a price or a
    /// multiplier take too long to work out.
    static constexpr int MaxUpgradeLevel = 10000;

    virtual ~PlayerStateData() = default;

    /// Copies the eleven saved fields; a missing record copies nothing.
    void CopyFrom(const PlayerStateData* state);

    /// Stores the saved fields, and only those, and flushes the store; in the level editor, nothing.
    void SavePlayerState() const;

    /// Takes the stored fields when there is a readable record, and mends numbers that the game cannot
    /// play with: a negative Level reads as 0, an upgrade level is kept within 0..MaxUpgradeLevel.
    void LoadPlayerState();

    bool IsNoAdsPurchased = false;
    bool IsVibroDisabled = false;
    bool IsSoundDisabled = false;
    bool IsLimitedOfferShown = false;
    /// Counts from 0; the HUD shows Level + 1.
    int Level = 0;
    int GemsBalance = 0;
    int MultiplierLevel = 0;
    int KickLevel = 0;
    /// The highest finish-track multiplier reached so far.
    float LastMaxMultiplier = 0;
    /// The local date and time of the launch that last saved the record.
    std::string LaunchFromDesktopDate;
    int GuideLevel = 0;

    RECORD_FIELDS(IsNoAdsPurchased, IsVibroDisabled, IsSoundDisabled, IsLimitedOfferShown, Level, GemsBalance,
                  MultiplierLevel, KickLevel, LastMaxMultiplier, LaunchFromDesktopDate, GuideLevel)
};

} // namespace Game::DataTypes

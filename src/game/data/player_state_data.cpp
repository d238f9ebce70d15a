/*
 * Copies, saves and loads the player's progress. Saving and loading both pass through CopyFrom, so
 * a saved field missing there would be stored with its default and never restored.
 */
#include "game/data/player_state_data.h"

#include "engine/core/log.h"
#include "engine/math/numbers.h"
#include "game/data/game_flags.h"
#include "game/services/storage_util.h"

namespace Game::DataTypes {

void PlayerStateData::CopyFrom(const PlayerStateData* state)
{
    if (!state)
        return;
    IsNoAdsPurchased = state->IsNoAdsPurchased;
    IsVibroDisabled = state->IsVibroDisabled;
    IsSoundDisabled = state->IsSoundDisabled;
    IsLimitedOfferShown = state->IsLimitedOfferShown;
    Level = state->Level;
    GemsBalance = state->GemsBalance;
    MultiplierLevel = state->MultiplierLevel;
    KickLevel = state->KickLevel;
    LastMaxMultiplier = state->LastMaxMultiplier;
    LaunchFromDesktopDate = state->LaunchFromDesktopDate;
    GuideLevel = state->GuideLevel;
}

void PlayerStateData::SavePlayerState() const
{
    // A play-test in the level editor plays with the progress but never keeps it.
    if (GameFlags::IsLevelEditorMode())
        return;
    // The object may be the larger game model; a plain record takes just the saved part of it.
    PlayerStateData record;
    record.CopyFrom(this);
    Services::StorageUtil::SaveData(record, PlayerStateKey);
}

void PlayerStateData::LoadPlayerState()
{
    Engine::Log::Info("Load player state...");
    const auto stored = Services::StorageUtil::LoadData<PlayerStateData>(PlayerStateKey);
    if (!stored)
        return;
    // Without a stored record the current values stand. After the copy, numbers are brought into
    // range: a Level of -3 becomes 0, a KickLevel of 20000 becomes 10000.
    CopyFrom(&*stored);
    Level = std::max(Level, 0);
    MultiplierLevel = Engine::Clamp(MultiplierLevel, 0, MaxUpgradeLevel);
    KickLevel = Engine::Clamp(KickLevel, 0, MaxUpgradeLevel);
}

} // namespace Game::DataTypes

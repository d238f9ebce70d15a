#pragma once

#include "engine/audio/audio_clip.h"
#include "game/data/settings_record.h"

#include <vector>

/// The gameplay's sounds: each id has one or more clips, a volume of 0 to 1, and a shortest time
/// between two plays in seconds of unscaled time (0 or less for none). A sound with several clips plays
/// them in turn, or one at random.
namespace Game::DataTypes {

enum class SoundID {
    None,
    BigBossPunch,
    ChestRoomBestPrize,
    ChestRoomChestOpened,
    ClaimGems,
    ColorChanging,
    Falling,
    Firework,
    GemCollected,
    GemRushChestOpened,
    KeyCollected,
    LavaDamage,
    MobCollected,
    Punch,
    WallBreaking,
    WallBreakingSlowMo,
    WallSmashing,
    FootStep,
    DodgeStart,
    /// No event plays it.
    DodgeCompleted,
    Whoosh,
    BigBossRage,
    BigBossTired,
    SkinUnlocked,
    RageMode,
    Revive,
    LevelFailed,
    LevelCompleted,
    ObstacleButton,
    Wind,
    GemsCounter,
    Upgrade,
    Fatality,
    WrongMobCollected,
};

struct SoundData {
    SoundID Id = SoundID::None;
    std::vector<Engine::Asset<Engine::AudioClip>> Sounds;
    float MinInterval = 0;
    bool Randomize = false;
    float Volume = 1;

    RECORD_FIELDS(Id, Sounds, MinInterval, Randomize, Volume)
};

} // namespace Game::DataTypes

namespace Game::Configs {

struct SoundSettings : SettingsRecord<SoundSettings> {
    std::vector<DataTypes::SoundData> _sounds;

    RECORD_FIELDS(_sounds)
};

} // namespace Game::Configs

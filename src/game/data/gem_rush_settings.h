#pragma once

#include "game/data/settings_record.h"

/// The gem rush: a run that ends at a chest the hero punches for a growing reward multiplier.
namespace Game::Configs {

struct GemRushSettings : SettingsRecord<GemRushSettings> {
    /// The reward multiplier before the first punch.
    float StartMultiplier = 0;
    /// How many times the player's own multiplier the punches add up to, spread over MaxChestPunches.
    float GemRushMultiplier = 0;
    int MaxChestPunches = 0;
    /// The hero's level through the whole gem rush.
    int HeroLevelInGemRush = 0;

    RECORD_FIELDS(StartMultiplier, GemRushMultiplier, MaxChestPunches, HeroLevelInGemRush)
};

} // namespace Game::Configs

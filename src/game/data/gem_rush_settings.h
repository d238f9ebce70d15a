#pragma once

#include "game/data/settings_record.h"

/// The gem rush: a run that ends at a chest the hero punches for a growing reward multiplier.
namespace Game::Configs {

struct GemRushSettings : SettingsRecord<GemRushSettings> {
    /// A level number that is a multiple of this is first played as a gem rush; 0 for none.
    int LevelsBetweenGemRush = 0;
    /// Punches over which the multiplier bonus is spread.
    int MaxChestPunches = 0;
    /// Seconds from the fighting stance until the time is up.
    float Timeout = 0;
    /// The reward multiplier before the first punch.
    float StartMultiplier = 0;
    /// How many times the player's own multiplier the punches add up to, spread over MaxChestPunches.
    float GemRushMultiplier = 0;
    /// The hero's level through the whole gem rush.
    int HeroLevelInGemRush = 0;
    /// The hero's forward speed on gem-rush levels.
    float HeroSpeed = 0;
    /// Seconds of real time for the hero's half turn after the kick.
    float HeroRotationTime = 0;
    float PunchCameraShake = 0;
    /// Seconds between the half turn and the level's completion.
    float CompleteDelay = 0;
    /// Seconds between the completion and the chest's second opening effect.
    float OpenEffectDelay = 0;

    RECORD_FIELDS(LevelsBetweenGemRush, MaxChestPunches, Timeout, StartMultiplier, GemRushMultiplier,
                  HeroLevelInGemRush, HeroSpeed, HeroRotationTime, PunchCameraShake, CompleteDelay,
                  OpenEffectDelay)
};

} // namespace Game::Configs

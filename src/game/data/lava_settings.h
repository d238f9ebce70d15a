#pragma once

#include "game/data/settings_record.h"

/// Lava pits: how often standing in one hurts, how often the phone pulses meanwhile, and how much it
/// slows the hero. Times are seconds.
namespace Game::Configs {

struct LavaSettings : SettingsRecord<LavaSettings> {
    /// Between two damage ticks, on the game's clock.
    float DamageTime;
    /// Between two haptic pulses, on the unscaled clock.
    float FeedbackTime;
    /// The hero's speed factor while in lava.
    float HeroSpeedMultiplier;

    RECORD_FIELDS(DamageTime, FeedbackTime, HeroSpeedMultiplier)
};

} // namespace Game::Configs

#pragma once

#include "game/data/settings_record.h"

/// The regular boss fight's health bookkeeping. Health runs from 0 to 1, and each damage is the share
/// of it one punch takes.
namespace Game::Configs {

struct FightingSettings : SettingsRecord<FightingSettings> {
    /// How near the shown health may come to the real one before it snaps to it.
    float HealthPrecision = 0;
    /// The share of the remaining distance the shown health covers each frame; also the seconds the
    /// boss's bar takes to settle once the big boss is beaten.
    float HealthbarLerpFactor = 0;
    float HeroHighDamage = 0;
    float HeroMediumDamage = 0;
    float HeroLowDamage = 0;
    float BossHighDamage = 0;
    float BossMediumDamage = 0;
    float BossLowDamage = 0;
    /// Developer override of the boss's damage; this edition ignores it.
    float CustomBossDamage = 0;

    RECORD_FIELDS(HealthPrecision, HealthbarLerpFactor, HeroHighDamage, HeroMediumDamage, HeroLowDamage,
                  BossHighDamage, BossMediumDamage, BossLowDamage, CustomBossDamage)
};

} // namespace Game::Configs

#pragma once

#include "game/data/payload_records.h"
#include "game/data/settings_record.h"

/// The slow-motion effects of the fights' finishing blows, the big boss's victory and the gem-rush
/// chest, one preset each.
namespace Game::Configs {

struct SlowMoSettings : SettingsRecord<SlowMoSettings> {
    DataTypes::SlowMoPreset HeroFatalityPreset;
    DataTypes::SlowMoPreset BossFatalityPreset;
    DataTypes::SlowMoPreset BigBossDefeatedPreset;
    DataTypes::SlowMoPreset BigBossVictoryPreset;
    DataTypes::SlowMoPreset ChestOpenPreset;

    RECORD_FIELDS(HeroFatalityPreset, BossFatalityPreset, BigBossDefeatedPreset, BigBossVictoryPreset,
                  ChestOpenPreset)
};

} // namespace Game::Configs

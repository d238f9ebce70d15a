#pragma once

#include "game/data/settings_record.h"

/// The prices and multipliers of the two upgrades, kick power and reward multiplier. Prices are gems.
namespace Game::Configs {

struct UpgradeSettings : SettingsRecord<UpgradeSettings> {
    float KickPriceBase = 0;
    float MultiplierPriceBase = 0;
    float PriceIncrementStartFactor = 0;
    float PriceIncrementEndFactor = 0;
    int PriceIncrementSteps = 0;
    /// The multiplier level of a new player.
    int MultiplierStartLevel = 0;
    float MultiplierBase = 0;
    float MinMultiplier = 0;
    /// The multiplier step of one finish segment.
    float MultiplierIncrementValue = 0;
    int MultiplierIncrementSteps = 0;

    RECORD_FIELDS(KickPriceBase, MultiplierPriceBase, PriceIncrementStartFactor, PriceIncrementEndFactor,
                  PriceIncrementSteps, MultiplierStartLevel, MultiplierBase, MinMultiplier,
                  MultiplierIncrementValue, MultiplierIncrementSteps)
};

} // namespace Game::Configs

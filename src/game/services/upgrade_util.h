#pragma once

#include "game/data/upgrade_settings.h"

/// The arithmetic of the two upgrades: what a level costs, and the reward multiplier that a level
/// gives. All in single precision; rounding is to the nearest, halves to even. Prices saturate at the
/// largest int, and levels above PlayerStateData::MaxUpgradeLevel count as that level.
namespace Game::Services {

class UpgradeUtil {
public:
    explicit UpgradeUtil(const Configs::UpgradeSettings& settings);

    /// The multiplier step of one finish segment.
    float MultiplierIncrementValue() const;

    /// The reward multiplier of a multiplier level, snapped to a multiple of the increment.
    float GetMultiplier(int level) const;
    /// The multiplier that a kick of this power (0..1) reaches.
    float GetTargetMultiplier(int kickLevel, float power) const;
    /// How far the boss flies along the finish track for a multiplier; 0 with no increment.
    float GetFlyingDistance(float multiplier, float segmentSize) const;

    int GetKickPrice(int level) const;
    int GetMultiplierPrice(int level) const;

private:
    int GetPriceByLevel(int level, float basePrice) const;
    /// The value snapped to a multiple of the increment; as it is when there is no increment.
    float Snap(float value) const;

    const Configs::UpgradeSettings& _settings;
};

} // namespace Game::Services

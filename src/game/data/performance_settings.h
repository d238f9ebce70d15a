#pragma once

#include "game/data/settings_record.h"

/// The performance governor's thresholds. Frame rates are frames per real second, averaged over the
/// samples of one level; a sample lasts FpsCountFrequency seconds of scaled time.
namespace Game::Configs {

struct PerformanceSettings : SettingsRecord<PerformanceSettings> {
    /// Slots of the sample ring.
    int FpsValuesBuffer = 0;
    /// The frame rate after a downgrade.
    int MinFps = 0;
    float FpsCountFrequency = 0;
    /// An average below this turns shadows off.
    float MinFpsForDisableShadows = 0;
    /// An average at or above this ends sampling for good.
    float MinFpsForStopCounting = 0;
    /// With shadows already off, an average at or below this lowers the frame rate.
    float MinFpsForDowngrade = 0;

    RECORD_FIELDS(FpsValuesBuffer, MinFps, FpsCountFrequency, MinFpsForDisableShadows, MinFpsForStopCounting,
                  MinFpsForDowngrade)
};

} // namespace Game::Configs

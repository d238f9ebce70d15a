#pragma once

#include "game/data/settings_record.h"

/// The record wall across the finish track, and the slow motion as the flying boss breaks it. Distances
/// are metres before the wall along the track; times are unscaled seconds.
namespace Game::Configs {

struct BreakableWallSettings : SettingsRecord<BreakableWallSettings> {
    /// A multiplier must pass the best by more than this to put up a new wall.
    float ComparePrecision = 0;
    /// The slow-down begins this far before the wall.
    float TimeScaleDistance = 0;
    /// The distance that the boss covers in SlowMoDuration at the slowed speed.
    float TotalDistance = 0;
    /// The wall breaks this far before its place.
    float BreakDistance = 0;
    float SlowMoDuration = 0;
    /// The breaking clip's normalized time added per frame, once the slow motion is over and during it.
    float UnscaledAnimationStep = 0;
    float ScaledAnimationStep = 0;

    RECORD_FIELDS(ComparePrecision, TimeScaleDistance, TotalDistance, BreakDistance, SlowMoDuration,
                  UnscaledAnimationStep, ScaledAnimationStep)
};

} // namespace Game::Configs

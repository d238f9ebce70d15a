#pragma once

#include "game/data/settings_record.h"

/// The pacing of the level-progress popup, in seconds from its showing; the fill's ticks are unscaled.
namespace Game::Configs {

struct ProgressPopupSettings : SettingsRecord<ProgressPopupSettings> {
    /// Before the hat's progress starts to fill.
    float SkinFillDelay;
    /// How long the fill takes.
    float SkinFillTime;
    /// Between two counting ticks of the fill.
    float FillTickStep;
    /// Before the key balance shows its new value.
    float UpdateKeysDelay;
    /// Before the popup hides by itself.
    float HideDelay;

    RECORD_FIELDS(SkinFillDelay, SkinFillTime, FillTickStep, UpdateKeysDelay, HideDelay)
};

} // namespace Game::Configs

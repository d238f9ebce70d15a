#pragma once

#include "game/data/settings_record.h"

/// The once-per-install offer of gems and a premium hat, made after a level. Times are seconds.
namespace Game::Configs {

struct LimitedOfferPopupSettings : SettingsRecord<LimitedOfferPopupSettings> {
    /// Whether the offer is made at all; a developer build sets it on.
    bool IsAvailable;
    /// The first level, as GameModel.Level counts it, after which the offer is made.
    int ShowAfterLevel;
    int GemsAmount;
    /// How long the offer stands, from the moment it is made, in real time.
    int TimerInSeconds;
    /// The premium hat that comes with it.
    int SkinIndex;
    /// Between the purchase and the popup hiding, in scaled time.
    float PopupHideDelay;

    RECORD_FIELDS(IsAvailable, ShowAfterLevel, GemsAmount, TimerInSeconds, SkinIndex, PopupHideDelay)
};

} // namespace Game::Configs

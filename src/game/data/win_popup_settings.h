#pragma once

#include "game/data/settings_record.h"

/// The win popup's reward and its pacing. Delays are seconds of scaled time.
namespace Game::Configs {

struct WinPopupSettings : SettingsRecord<WinPopupSettings> {
    /// The factor of the reward claimed after a rewarded video.
    float RewardsMultiplier;
    /// Between the request and the popup appearing.
    float PopupShowDelay;
    /// Between a claim and the popup hiding.
    float PopupHideDelay;
    /// Not read: the ad button pair takes CommonSettings.SecondButtonDelay.
    float SecondButtonDelay;

    RECORD_FIELDS(RewardsMultiplier, PopupShowDelay, PopupHideDelay, SecondButtonDelay)
};

} // namespace Game::Configs

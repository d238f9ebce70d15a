#pragma once

#include "game/data/settings_record.h"

#include <string>

/// When the game would ask to be rated, and where the store's page is.
namespace Game::Configs {

struct RateUsSettings : SettingsRecord<RateUsSettings> {
    /// The level, counted from 0, whose load would bring the request.
    int RequestOnLevel = 0;
    /// The game's page in the store.
    std::string ApplicationURL;

    RECORD_FIELDS(RequestOnLevel, ApplicationURL)
};

} // namespace Game::Configs

#pragma once

#include "game/data/settings_record.h"

#include <string>

/// What the game would sell through the platform's store.
namespace Game::Configs {

struct InAppsSettings : SettingsRecord<InAppsSettings> {
    /// The store's product that takes the adverts away.
    std::string NoAdsProductId;

    RECORD_FIELDS(NoAdsProductId)
};

} // namespace Game::Configs

#pragma once

#include "engine/core/device.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"

#include <memory>
#include <string>

namespace Vandry {

/// The publisher's identifiers for one platform.
struct ApplicationSettings {
    Engine::RuntimePlatform Platform = Engine::RuntimePlatform::Android;
    std::string FacebookGameID;
    /// Start the analytics service.
    std::string GameAnalyticsGameKey;
    std::string GameAnalyticsSecretKey;
    /// Read by the advertising shells only.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    RECORD_FIELDS(Platform, FacebookGameID, GameAnalyticsGameKey, GameAnalyticsSecretKey,
                  InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId)
};

/// The publisher SDK's settings, the asset "settings/VandrySettings.json". The keys are the asset's
/// alone: nothing in the code knows them.
struct VandrySettings {
    ApplicationSettings _settingsAndroid;
    ApplicationSettings _settingsIOS;
    ApplicationSettings _settingsChinaIOS;
    bool useMax = false;
    std::string maxSdkKey;
    bool useTenjin = false;
    std::string tenjinApiKey;
    bool playLocalVideos = false;
    bool playRemoteVideos = false;
    RECORD_FIELDS(_settingsAndroid, _settingsIOS, _settingsChinaIOS, useMax, maxSdkKey, useTenjin,
                  tenjinApiKey, playLocalVideos, playRemoteVideos)

    /// The Android settings, which this build runs with.
    const ApplicationSettings& GetApplicationSettings() const { return _settingsAndroid; }

    /// Throws Engine::FileError naming the file and the field.
    static std::shared_ptr<VandrySettings> LoadResource(const std::string& name)
    {
        return std::make_shared<VandrySettings>(Engine::Json::ReadFile<VandrySettings>(
            Engine::Resources::FilePath("settings/" + name + ".json")));
    }

    /// The one record of the run.
    static std::shared_ptr<VandrySettings> Get()
    {
        return Engine::Resources::Load<VandrySettings>("VandrySettings");
    }
};

} // namespace Vandry

#pragma once

#include "game/data/common_settings.h"
#include "game/data/game_model.h"

/// The interstitial adverts of an ad network that this edition does not start: every interstitial goes
/// through the publisher's advert manager instead, opened by its popup. It is kept bound so that the
/// rule of when adverts may be skipped has one home.
namespace Game::Features::Infra::Services {

class InterstitialService {
public:
    InterstitialService(Models::GameModel& gameModel, Configs::CommonSettings& settings);

    /// True while the network is not started, inside the level editor, in the developer no-ads mode,
    /// once no-ads was bought, or before CommonSettings.MinLevelForInterstitial.
    bool CanSkipAds() const;

private:
    Models::GameModel& _gameModel;
    Configs::CommonSettings& _settings;
    bool _isInitialized = false;
};

} // namespace Game::Features::Infra::Services

/*
 * Decides from the game flags, the purchase and the level whether interstitials are skipped. The
 * model and settings are held by reference, so they must outlive the service, and each call reads
 * their current values.
 */
#include "platform/ads/interstitial_service.h"

#include "game/data/game_flags.h"

namespace Game::Features::Infra::Services {

using DataTypes::GameFlags;

InterstitialService::InterstitialService(Models::GameModel& gameModel, Configs::CommonSettings& settings)
    : _gameModel(gameModel), _settings(settings)
{}

bool InterstitialService::CanSkipAds() const
{
    // The minimum level itself is not too early: with a minimum of 5, the level test holds at 4
    // and not at 5.
    return !_isInitialized || GameFlags::IsLevelEditorMode() || GameFlags::IsDevNoAdsMode() ||
           _gameModel.IsNoAdsPurchased || _gameModel.Level < _settings.MinLevelForInterstitial;
}

} // namespace Game::Features::Infra::Services

/*
 * Turns game events into changes of the banner flags, through listeners added in the constructors.
 */
#include "platform/ads/banners_controller.h"

#include "game/data/events.h"

namespace Game::Controllers::Ads {

using Constants::Events;

BannersController::BannersController()
{
    AddListener(Events::NoAdsPurchased, &BannersController::Clear);
    AddListener(Events::DebugPanelShown, &BannersController::Clear);
    // Clear alone lets a banner be requested again later; _isEnabled has no way back to true, so
    // this lasts for the controller's life.
    AddListener(Events::FpsDowngraded, [this] {
        Clear();
        _isEnabled = false;
    });
}

void BannersController::Clear()
{
    _isShown = false;
    _isRequested = false;
}

InterstitialController::InterstitialController()
{
    AddListener(Events::PlayerStateLoaded, [] {});
}

RewardedVideoController::RewardedVideoController()
{
    AddListener(Events::PlayerStateLoaded, [] {});
}

} // namespace Game::Controllers::Ads

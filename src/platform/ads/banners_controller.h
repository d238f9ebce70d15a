#pragma once

#include "framework/essence/controller.h"

/// The banner of an ad network that this edition does not start (the banner strip is opened by the
/// interface through the publisher's advert manager). It keeps only its flags: buying no-ads, opening
/// the debug panel and lowering the frame rate take the banner down, and the last switches it off.
namespace Game::Controllers::Ads {

class BannersController : public Corvix::Essence::Controller {
public:
    BannersController();

    bool IsShown() const { return _isShown; }
    bool IsRequested() const { return _isRequested; }
    bool IsEnabled() const { return _isEnabled; }

private:
    void Clear();

    bool _isShown = false;
    bool _isRequested = false;
    bool _isEnabled = true;
};

/// Listeners of the ad network's players, which this edition leaves unstarted: they hear that the
/// player state is loaded and have nothing to start.
class InterstitialController : public Corvix::Essence::Controller {
public:
    InterstitialController();
};

class RewardedVideoController : public Corvix::Essence::Controller {
public:
    RewardedVideoController();
};

} // namespace Game::Controllers::Ads

#pragma once

#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "game/data/game_enums.h"

#include <functional>
#include <string>

/// The one road to a rewarded video for every offer in the game. It opens the placement through the
/// publisher's advert manager and tells the caller whether the video was watched; on success it reports
/// the view to the publisher's statistics. A placement that is not ready answers false before
/// ShowRewardedVideo returns; a ready one answers when the host reports how the video ended, which may
/// be after the caller is gone, so a caller's callback guards itself. Main thread only.
///
///     _rewardedVideoService.ShowRewardedVideo("double_mfzs", Guarded(this, [this](bool isWatched) {
///         if (isWatched) GrantReward();
///     }), RewardedVideoTrigger::GemsDoubled);
namespace Game::Features::Infra::Services {

class RewardedVideoService : public Engine::Tracked {
public:
    using Callback = std::function<void(bool isWatched)>;

    RewardedVideoService() = default;

    /// The callback (when given) hears true only for a video watched to its end; a placement that is not
    /// ready, a failed video and one closed early all count as false, and also raise failCallback.
    void ShowRewardedVideo(const std::string& adType, Callback callBack,
                           Constants::RewardedVideoTrigger trigger);

    /// Always: readiness is asked of each placement.
    bool IsVideoReady() const { return true; }

    /// Raised for every requested video that was not watched (the interface tells the player).
    Engine::Signal<> failCallback;

private:
    void OnResult(const std::string& adType, const Callback& callBack, bool isWatched);
};

} // namespace Game::Features::Infra::Services

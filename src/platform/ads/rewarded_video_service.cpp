/*
 * Opens a rewarded placement and reduces its outcome to watched or not. Both the immediate failure
 * and the later answer go through OnResult, which tells the caller first and then raises
 * failCallback or reports the view.
 */
#include "platform/ads/rewarded_video_service.h"

#include "sdk/ad_manager.h"
#include "sdk/tj_manager.h"

namespace Game::Features::Infra::Services {

using Constants::RewardedVideoTrigger;

void RewardedVideoService::ShowRewardedVideo(const std::string& adType, Callback callBack,
                                             RewardedVideoTrigger trigger)
{
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    if (!ads) {
        // The application is quitting: nothing can be shown.
        OnResult(adType, callBack, false);
        return;
    }
    // The trigger names the offer for the publisher's analytics, which this edition does not send.
    (void)trigger;
    // The answer may come after this service is gone, so the lambda owns copies of what it needs
    // and holds the service weakly. Without the service the caller still hears the result, but
    // failCallback and the statistics are left out.
    ads->OpenAd(adType, [self = Engine::Weak(this), adType,
                         callBack = std::move(callBack)](Mivo::ADResult result, const Mivo::ADParam*) {
        const bool isWatched = result == Mivo::ADResult::Success;
        if (self)
            self->OnResult(adType, callBack, isWatched);
        else if (callBack)
            callBack(isWatched);
    });
}

void RewardedVideoService::OnResult(const std::string& adType, const Callback& callBack, bool isWatched)
{
    if (callBack)
        callBack(isWatched);
    if (!isWatched) {
        failCallback.Invoke();
        return;
    }
    // The statistics may be absent, and then the view goes unreported while the caller's answer
    // stands.
    if (Mivo::TjManager* statistics = Mivo::TjManager::Instance())
        statistics->TJCustomEvent("Video", adType);
}

} // namespace Game::Features::Infra::Services

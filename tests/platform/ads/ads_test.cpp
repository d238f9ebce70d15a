/*
 * Tests the advert features that sit above ADManager: rewarded videos, the choice of advertising
 * logic by channel, the mini video and the placing of native adverts. Start installs a host with
 * the given placements and channel and listens for the service's failures. For a rewarded video,
 * host->Finish ends the showing and the next frame carries the result through the service to the
 * caller. The order of events is read from heard for callbacks, and from the info log for the
 * caller against the statistics.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "platform/ads/rewarded_video_service.h"
#include "sdk/ad_manager.h"
#include "sdk/common_tools.h"
#include "sdk/game_manager.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using namespace Testing;
using Game::Constants::RewardedVideoTrigger;
using Game::Features::Infra::Services::RewardedVideoService;

namespace {

class Ads : public EngineTest {
protected:
    void Start(std::vector<std::string> ready, std::string channel = "desktop")
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        answers.channel = std::move(channel);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);
        // Each Start adds another listener to the same service, so a test that expects a single
        // "failed" calls Start once.
        service.failCallback.AddListener([this] { heard.push_back("failed"); });
    }

    RewardedVideoService::Callback Record()
    {
        return [this](bool isWatched) {
            heard.push_back(isWatched ? "watched" : "not watched");
            // The statistics show up only in the log. This line puts the caller there too, so that
            // the order of the two can be compared.
            Log::Info("the caller heard");
        };
    }

    /// The info lines from the caller's on, with the statistics among them.
    Texts Reported()
    {
        Texts lines;
        for (const std::string& line : TakeInfos())
            if (line == "the caller heard" || line.find("TJCustomEvent") != std::string::npos)
                lines.push_back(line.find("TJCustomEvent") != std::string::npos ? "statistics" : line);
        return lines;
    }

    std::shared_ptr<::Host::StandInHost> host;
    RewardedVideoService service;
    Texts heard;
};

TEST_F(Ads, ANotReadyVideoAnswersFalseAtOnceAndReportsNothing)
{
    Start({});
    service.ShowRewardedVideo("double_mfzs", Record(), RewardedVideoTrigger::GemsDoubled);
    // The caller hears its answer before the general failure listeners do, and both hear it
    // without a frame being run.
    EXPECT_EQ(heard, (Texts{"not watched", "failed"})) << "before ShowRewardedVideo returns";
    EXPECT_EQ(Reported(), Texts{"the caller heard"}) << "no statistics for a video not shown";
}

TEST_F(Ads, AWatchedVideoReachesTheCallerBeforeTheStatistics)
{
    Start({"double_mfzs"});
    service.ShowRewardedVideo("double_mfzs", Record(), RewardedVideoTrigger::Unknown);
    RunFrames(2);
    EXPECT_TRUE(heard.empty()) << "while the video plays";
    host->Finish("double_mfzs", true);
    RunFrames(1);
    EXPECT_EQ(heard, Texts{"watched"});
    // The caller comes first, so the reward does not wait for the reporting.
    EXPECT_EQ(Reported(), (Texts{"the caller heard", "statistics"}));
}

TEST_F(Ads, AVideoClosedEarlyIsAFailureAndAResultAfterTheServiceIsGoneStillReachesTheCaller)
{
    Start({"revive_mfzs"});
    service.ShowRewardedVideo("revive_mfzs", Record(), RewardedVideoTrigger::ReviveFromWall);
    host->Finish("revive_mfzs", false);
    RunFrames(1);
    // Closing early leads to the same two answers as a video that was not ready, and again no
    // statistics.
    EXPECT_EQ(heard, (Texts{"not watched", "failed"}));
    EXPECT_EQ(Reported(), Texts{"the caller heard"});

    heard.clear();
    {
        // The service is destroyed while its video is still open. The callback captures the
        // fixture, which lives on, so the late result may still call it.
        RewardedVideoService gone;
        gone.ShowRewardedVideo("revive_mfzs", Record(), RewardedVideoTrigger::ReviveFromWall);
    }
    host->Finish("revive_mfzs", true);
    RunFrames(1);
    EXPECT_EQ(heard, Texts{"watched"}) << "the caller guards itself; the service is not needed for it";
}

TEST_F(Ads, TheSecondAdvertisingLogicTakesOnlyItsChannelsExactlyAsWritten)
{
    struct Case {
        const char* channel;
        bool second;
    };
    // The name has to match in full: "OPPO" shows that case counts, and "oppo " that spaces are
    // not trimmed and a matching beginning is not enough.
    for (const auto [channel, second] : {Case{"oppo", true},
                                         {"xiaomi", true},
                                         {"huawei", true},
                                         {"oppo2", true},
                                         {"vivo", true},
                                         {"oppomj", true},
                                         {"OPPO", false},
                                         {"oppo ", false},
                                         {"desktop", false},
                                         {"", false}}) {
        Start({}, channel);
        EXPECT_EQ(GameManager::SecondAdLogic(), second) << '"' << channel << '"';
    }
}

TEST_F(Ads, TheMiniVideoWaitsForReadinessAndHidingCancelsTheWait)
{
    Start({});
    Entity::Create("GameManager").Add<GameManager>();
    Entity& holder = Entity::Create("MiniVideo");
    GameManager::Instance()->SetMiniVideoRect(holder.Add<Ui::RectTransform>());
    GameManager::Instance()->ShowMiniVideo();
    // This is already true while the mini video is only waiting, since nothing is ready on this
    // host.
    EXPECT_TRUE(GameManager::HasShowMiniVideo());
    GameManager::Instance()->HideMiniVideo();
    EXPECT_FALSE(GameManager::HasShowMiniVideo());
    ::Host::StandInAnswers ready = host->Answers();
    // The new host has the mini video ready, so a wait that had survived HideMiniVideo would now
    // open it.
    ready.ready = {"mini_video"};
    host = std::make_shared<::Host::StandInHost>(ready);
    Engine::Host::Install(host);
    RunSeconds(2.5f);
    EXPECT_FALSE(host->Shown().contains("mini_video")) << "the wait was cancelled";
}

TEST_F(Ads, TheNativeAdvertTakesNineTenthsOfTheWidthAboveTheBottomSixth)
{
    Engine::Device::Get().screenSize = {1080, 2340};
    // The numbers are width, height, x and y. The width is 1080 * 0.9 = 972, and half of the
    // remaining 108 gives the left edge, 54. From y 1398 the advert reaches down to 1398 + 544 =
    // 1942, which leaves 398 of the 2340 free below it, just over a sixth.
    EXPECT_EQ(CommonTools::GetNativeAdPosAndSize(), (std::array<int, 4>{972, 544, 54, 1398}));
}

} // namespace

#include "engine/canvas/rect_transform.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "host/advert_cards.h"
#include "host/stand_in.h"
#include "sdk/ad_manager.h"
#include "support/canvas_test.h"
#include "support/folders.h"

using namespace Engine;
using namespace Mivo;
using namespace Testing;

namespace {

class AdvertCardsOnScreen : public CanvasTest {
protected:
    AdvertCardsOnScreen()
    {
        // The expected banner and native positions are worked out from this size, so changing it
        // means reworking those numbers.
        SetScreen({1080, 1920});
        ::Host::StandInAnswers answers;
        answers.ready = {"dj_mfzs", "level_win", "banner", "load_msg", "mini_video"};
        host = std::make_shared<::Host::StandInHost>(answers);
        Engine::Host::Install(host);
        Entity::Create("AdvertCards").Add<::Host::AdvertCards>(host);
    }

    ADManager::ADCallback Record()
    {
        return [this](ADResult result, const ADParam*) { results.push_back(result); };
    }

    void TapClose(const std::string& placement)
    {
        // Each card carries its own button, so the path starts with the placement, as in
        // "dj_mfzs/Close". A failed assertion here leaves only this helper; the calling test goes
        // on and fails at its own checks.
        Entity* close = Scenes::FindEntity("AdvertCards")->Find(placement + "/Close");
        ASSERT_NE(close, nullptr);
        Tap(Ui::RectOf(*close).ScreenRect().Center());
    }

    std::shared_ptr<::Host::StandInHost> host;
    std::vector<ADResult> results;
};

TEST_F(AdvertCardsOnScreen, RewardedCountsTwoSecondsDownThenSucceeds)
{
    ADManager::Instance()->OpenAd("dj_mfzs", Record());
    // 1.5 seconds is still inside the countdown; the further 0.7 makes 2.2 and takes it past the
    // two seconds.
    RunSeconds(1.5f);
    EXPECT_TRUE(results.empty());
    Shoot("rewarded_card");
    RunSeconds(0.7f);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Success});
    RunFrames(2);
    EXPECT_EQ(Scenes::FindEntity("dj_mfzs"), nullptr) << "the card is gone";
}

TEST_F(AdvertCardsOnScreen, ClosingEarlyFailsARewardedAndEndsAnInterstitial)
{
    ADManager::Instance()->OpenAd("dj_mfzs", Record());
    RunFrames(2);
    TapClose("dj_mfzs");
    RunFrames(1);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Failed});

    ADManager::Instance()->OpenAd("level_win", Record());
    // Three seconds would have ended a rewarded card, so the count staying at 1, the earlier
    // failure, shows that no countdown runs here.
    RunSeconds(3);
    EXPECT_EQ(results.size(), 1u) << "an interstitial waits for its close button";
    Shoot("interstitial_card");
    TapClose("level_win");
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<ADResult>{ADResult::Failed, ADResult::Success}));
}

TEST_F(AdvertCardsOnScreen, BannerAndPlaceholdersStandWhereTheyWereOpened)
{
    ADManager::Instance()->OpenAd("banner");
    ADManager::Instance()->OpenAd("load_msg", 540, 300, 270, 200);
    RunFrames(2);
    Shoot("banner_and_native");
    const Rect banner = Ui::RectOf(*Scenes::FindEntity("banner")).ScreenRect();
    EXPECT_NEAR(banner.min.y, 0, 1);
    EXPECT_NEAR(banner.size.x, 1080, 1);
    const Rect native = Ui::RectOf(*Scenes::FindEntity("load_msg")).ScreenRect();
    // The advert is placed by its distance from the top, while screen rectangles measure y from
    // the bottom. The 200 passed as y therefore puts the top edge at 1920 - 200 = 1720, with the
    // left edge at 270 and a width of 540.
    EXPECT_TRUE(IsNear({native.min.x, native.Max().y, native.size.x}, {270, 1920 - 200, 540}, 1));

    ADManager::Instance()->CloseAd("load_msg");
    RunFrames(2);
    EXPECT_EQ(Scenes::FindEntity("load_msg"), nullptr);
}

TEST_F(AdvertCardsOnScreen, ThePublishersPagesStayUntilClosedAndAnswerNothing)
{
    struct Case {
        const char* method;
        const char* page;
    };
    for (auto [method, page] : {Case{"openPrivacyPolicy", ::Host::StandInHost::PrivacyPage},
                                {"openUserAgreementByWeb", ::Host::StandInHost::AgreementPage}}) {
        host->CallStatic(::Host::StandInHost::BridgeClass, method, {});
        RunSeconds(3);
        ASSERT_NE(Scenes::FindEntity(page), nullptr) << page;
        Shoot(page);
        TapClose(page);
        RunFrames(2);
        EXPECT_EQ(Scenes::FindEntity(page), nullptr) << page;
    }
    // The pages have cards of their own but do not count among the adverts on show.
    EXPECT_TRUE(host->Shown().empty());
    EXPECT_TRUE(TakeWarnings().empty()) << "no message was sent back for nobody to hear";
}

class StandInStartUp : public CanvasTest {};

TEST_F(StandInStartUp, OfflineHostFailsEveryRewardedAndKeepsItsCardsAcrossScenes)
{
    ::Host::InstallStandIn(AssetsFolder() + "/hosts/offline.json");
    Scenes::Register("Next", [](Entity&) {});
    Scenes::Load("Next", LoadMode::Single);
    RunFrames(2);
    ASSERT_NE(Scenes::FindEntity("AdvertCards"), nullptr);
    std::vector<ADResult> results;
    ADManager::Instance()->OpenAd("dj_mfzs",
                                  [&](ADResult result, const ADParam*) { results.push_back(result); });
    // The answer comes inside OpenAd, so no frame is run before this check.
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::NotReady});
}

} // namespace

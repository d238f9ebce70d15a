/*
 * Checks the reward, share, consent and rating popups, and the loader that covers a purchase, by
 * sending events, tapping buttons and letting time run. The popup fixtures derive from
 * PlatformPopups, whose Start has to come before any event or view is used. The default host
 * reports no desktop launch and never answers a share; tests that need those answers add a
 * FriendlyHost entity halfway through, so one test sees both behaviours. Paid rewards are read
 * from the journal, while visibility is read from the objects.
 */
#include "ui/popups/platform_popups_test.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/calendar.h"
#include "engine/core/device.h"
#include "engine/storage/preferences.h"
#include "game/components/loader_view.h"
#include "game/data/in_apps_settings.h"
#include "game/data/level_events.h"
#include "platform/purchases/in_apps_controller.h"
#include "sdk/douyin_manager.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

/// A host that reports a launch from the desktop icon, and confirms every share at once.
class FriendlyHost : public DouyinManager {
public:
    using DouyinManager::DouyinManager;
    bool IsLaunchFromDesktop() const override { return true; }
    void ShareVideo(Callback callback) override
    {
        // A caller may pass no callback. When there is one it runs before ShareVideo returns, so
        // the reward is already paid when the tap ends.
        if (callback)
            callback(true);
    }
};

class Rewards : public PlatformPopups {
protected:
    // The expected titles are Chinese, so the language is set before Start runs; the destructor
    // sets it back to English for later tests.
    Rewards() { Device::Get().language = SystemLanguage::Chinese; }
    ~Rewards() override { Device::Get().language = SystemLanguage::English; }

    Entity& popup() { return Part("RewardPopup"); }
};

TEST_F(Rewards, EachRewardGrantsItsGemsAndNamesItself)
{
    // One row per event: the lines expected in the journal, whether the card shows the hat or the
    // gems, and its texts. The amount is compared only for gems, so the hat row leaves it empty.
    struct Case {
        const Corvix::Essence::CorvixEvent<>* key;
        Texts heard;
        bool isHat;
        const char* title;
        const char* amount;
    };
    Start();
    for (const auto& [key, heard, isHat, title, amount] :
         {Case{&Events::FollowDY, {}, true, "关注抖音奖励", ""},
          Case{&Events::CreateShortcut, {"claim 500"}, false, "创建桌面快捷方式奖励", "+500"},
          Case{&Events::LaunchFromDesktop,
               {"launch from desktop", "claim 200"},
               false,
               "桌面图标登录奖励",
               "+200"},
          Case{&Events::SuccShare, {"shared", "claim 200"}, false, "分享视频奖励", "+200"}}) {
        // The reward is paid when the event arrives, before any tap. The claim button only closes
        // the card, which is why the journal must stay empty afterwards.
        Send(*key);
        EXPECT_EQ(journal.Take(), heard) << title;
        ASSERT_TRUE(IsShown(popup())) << title;
        EXPECT_EQ(IsShown(Part("RewardPopup/Card/Skin")), isHat) << title;
        EXPECT_EQ(IsShown(Part("RewardPopup/Card/Diamond")), !isHat) << title;
        EXPECT_EQ(TextOf("RewardPopup/Card/Title"), title);
        if (!isHat)
            EXPECT_EQ(TextOf("RewardPopup/Card/Diamond/Amount"), amount) << title;
        TapOn("RewardPopup/Card/ClaimButton");
        EXPECT_FALSE(IsShown(popup())) << title;
        EXPECT_TRUE(journal.Take().empty()) << "claiming grants nothing more: " << title;
    }
}

TEST_F(Rewards, TheShortcutPaysOnceAndIsRemembered)
{
    Start();
    EXPECT_FALSE(Preferences::HasKey("CreateShortcutReward"));
    Send(Events::CreateShortcut);
    EXPECT_EQ(journal.Take(), Texts{"claim 500"});
    // The stored 1 marks the reward as paid. A second event then neither pays nor opens the card.
    EXPECT_EQ(Preferences::GetInt("CreateShortcutReward"), 1);
    TapOn("RewardPopup/Card/ClaimButton");
    Send(Events::CreateShortcut);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(IsShown(popup()));
}

TEST_F(Rewards, ADesktopLaunchPaysOnEveryLoadOfANewDayOnlyWhenTheHostReportsIt)
{
    Start();
    const DateTime now = Calendar::Now();
    // Two days since the last login would be enough to pay, so the empty journal below can only
    // come from the host's answer.
    model.LoginDate = {now.seconds - 2 * DateTime::SecondsInDay};
    Send(LevelEvents::Loaded);
    EXPECT_TRUE(journal.Take().empty()) << "this edition's host launches from nowhere";

    Entity::Create("Host").Add<FriendlyHost>();
    RunFrames(1);
    struct Case {
        int64_t loginBefore;
        bool pays;
    };
    // The limit is one full day, inclusive: 86399 s since the login pay nothing, 86400 s pay. The
    // last row repeats the one before it to show that, unlike the shortcut, this reward can be
    // paid again.
    for (auto [loginBefore, pays] : {Case{0, false},
                                     {DateTime::SecondsInDay - 1, false},
                                     {DateTime::SecondsInDay, true},
                                     {3 * DateTime::SecondsInDay, true},
                                     {3 * DateTime::SecondsInDay, true}}) {
        model.LoginDate = {now.seconds - loginBefore};
        Send(LevelEvents::Loaded);
        const Texts paid = {"launch from desktop", "claim 200"};
        EXPECT_EQ(journal.Take(), pays ? paid : Texts{}) << "logged in " << loginBefore << " s before";
        EXPECT_EQ(IsShown(popup()), pays);
        // Closes the card, so that the next row does not find it still open from this one.
        View<RewardPopupView>().Hide();
    }
}

class Share : public PlatformPopups {
protected:
    Entity& popup() { return Part("SharePopup"); }
};

TEST_F(Share, TheCloseButtonComesAfterThreeSecondsAndClosingLetsTheGameGoOn)
{
    Start();
    Send(Events::ShareVideo);
    ASSERT_TRUE(IsShown(popup()));
    // Just before and just after the 3 s delay: the button is still hidden at 2.9 s and there at
    // 3.1 s.
    RunSeconds(2.9f);
    EXPECT_FALSE(IsShown(Part("SharePopup/Card/CloseButton")));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsShown(Part("SharePopup/Card/CloseButton")));
    TapOn("SharePopup/Card/CloseButton");
    EXPECT_FALSE(IsShown(popup()));
    EXPECT_EQ(journal.Take(), Texts{"after share"});

    // Open again and closed at once: the old delay does not bring the button back early.
    Send(Events::ShareVideo);
    RunSeconds(1);
    View<SharePopupView>().Hide();
    Send(Events::ShareVideo);
    // This is 3.5 s after the first opening but only 2.5 s after the second. A delay left over
    // from the first would have shown the button by now.
    RunSeconds(2.5f);
    EXPECT_FALSE(IsShown(Part("SharePopup/Card/CloseButton")));
}

TEST_F(Share, AShareIsPaidOnlyWhenTheHostConfirmsIt)
{
    Start();
    Send(Events::ShareVideo);
    RunFrames(1);
    TapOn("SharePopup/Card/ShareButton");
    EXPECT_TRUE(IsShown(popup())) << "this edition's host never answers";
    EXPECT_TRUE(journal.Take().empty());

    // The popup is still open from the unanswered tap, so the same button is tried again, now with
    // a host that confirms.
    Entity::Create("Host").Add<FriendlyHost>();
    RunFrames(1);
    TapOn("SharePopup/Card/ShareButton");
    // The order matters: the share is reported and paid first, and only then is the game told to
    // go on.
    EXPECT_EQ(journal.Take(), (Texts{"shared", "claim 200", "after share"}));
    EXPECT_FALSE(IsShown(popup()));
    EXPECT_TRUE(IsShown(Part("RewardPopup")));
}

class Consent : public PlatformPopups {
protected:
    // The handler set in the test refers to a local variable of that test, so it must not stay
    // behind in the global device.
    ~Consent() override { Device::Get().browser = nullptr; }
};

TEST_F(Consent, PlayAnswersOnlyWhileTheBoxIsTickedAndThePolicyOpensInTheBrowser)
{
    Texts opened;
    Device::Get().browser = [&opened](const std::string& url) { opened.push_back(url); };
    Start();
    auto& view = View<GdprPopupView>();
    view.Show();
    RunFrames(1);
    EXPECT_TRUE(IsShown(Part("GdprPopup/Card/CheckBox/Face/Unchecked")));
    EXPECT_FALSE(IsShown(Part("GdprPopup/Card/CheckBox/Face/Checked")));
    TapOn("GdprPopup/Card/PlayButton");
    EXPECT_TRUE(view.IsShown()) << "not before the box is ticked";

    // An odd number of taps, so the loop ends with the box ticked, as the play button at the end
    // needs.
    for (bool ticked : {true, false, true}) {
        TapOn("GdprPopup/Card/CheckBox");
        EXPECT_EQ(view.IsCheckBoxToggled(), ticked);
        EXPECT_EQ(IsShown(Part("GdprPopup/Card/CheckBox/Face/Checked")), ticked);
        EXPECT_EQ(IsShown(Part("GdprPopup/Card/CheckBox/Face/Unchecked")), !ticked);
    }
    // Reading the policy opens its address once and leaves the popup open.
    TapOn("GdprPopup/Card/PolicyButton");
    EXPECT_EQ(opened, Texts{common->PolicyURL});
    EXPECT_TRUE(view.IsShown());
    TapOn("GdprPopup/Card/PlayButton");
    EXPECT_FALSE(view.IsShown());
}

class RateUs : public PlatformPopups {
protected:
    ~RateUs() override { Device::Get().browser = nullptr; }
    float CardScale() { return Part("RateUsPopup/Card").LocalScale().x; }
    // The opacity of the dark layer behind the card, which sits on the popup's root object.
    float Blackout() { return Part("RateUsPopup").Get<Ui::Image>()->GetColor().a; }
};

TEST_F(RateUs, PopsInWithItsBlackoutAndRatingOpensTheStoreAndCloses)
{
    Texts opened;
    Device::Get().browser = [&opened](const std::string& url) { opened.push_back(url); };
    Start();
    auto& view = View<RateUsPopupView>();
    // Read before the first showing, as the full value that the fade has to come back to.
    const float blackout = Blackout();
    ASSERT_GT(blackout, 0);

    model.Level = rateUs->RequestOnLevel;
    Send(LevelEvents::Loaded);
    EXPECT_FALSE(view.IsShown()) << "the request is never subscribed";

    view.Show();
    // Halfway through the animation the card is already growing and the blackout is still below
    // its full value; at 0.45 s both must be exactly at their end values.
    RunSeconds(0.15f);
    EXPECT_GT(CardScale(), 0.3f);
    EXPECT_LT(Blackout(), blackout);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(CardScale(), 1);
    EXPECT_FLOAT_EQ(Blackout(), blackout);

    TapOn("RateUsPopup/Card/RateButton");
    EXPECT_EQ(opened, Texts{rateUs->ApplicationURL});
    EXPECT_TRUE(view.IsShown()) << "while it shrinks away";
    RunSeconds(0.4f);
    EXPECT_FALSE(view.IsShown());

    view.Show();
    RunSeconds(0.4f);
    TapOn("RateUsPopup/Card/CloseButton");
    RunSeconds(0.4f);
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(opened.size(), 1u) << "closing opens nothing";

    view.Show();
    // Hides at once, in the same frame as the show, while the card has barely begun to grow. The
    // next showing must not be left with a half-grown card.
    view.Hide(true);
    EXPECT_FALSE(view.IsShown());
    view.Show();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(CardScale(), 1) << "a show after a cut-short hide still ends whole";
}

class Purchases : public FrameworkTest {};

// The handlers are called directly, so no store is involved. After each call 0.3 s pass before the
// loader is looked at. A failure alone does not take the loader away; it goes when the finish is
// reported.
TEST_F(Purchases, TheLoaderCoversAPurchaseUntilItEndsAndAFailureLeavesIt)
{
    Entity& loader = Entity::Create("Loader");
    Entity& spinner = loader.AddChild("Spinner");
    auto& view = loader.Add<Game::Components::LoaderView>({._spinner = spinner.Add<Ui::RectTransform>()});
    // The loader starts hidden, so finding it active later proves that the start of the purchase
    // showed it.
    loader.SetActive(false);
    Game::Configs::InAppsSettings settings;
    TestContext& context = MakeContext([&](TestContext& c) {
        c.BindInstance(view);
        c.BindInstance(settings);
        c.BindController<Game::Features::Infra::Controllers::InAppsController>();
    });
    RunFrames(1);
    auto& purchases = context.Find<Game::Features::Infra::Controllers::InAppsController>();
    purchases.OnPurchaseStarted();
    RunSeconds(0.3f);
    EXPECT_TRUE(loader.IsActiveSelf());
    purchases.OnPurchaseFailed();
    RunSeconds(0.3f);
    EXPECT_TRUE(loader.IsActiveSelf());
    purchases.OnPurchaseFinished();
    RunSeconds(0.3f);
    EXPECT_FALSE(loader.IsActiveSelf());
}

} // namespace

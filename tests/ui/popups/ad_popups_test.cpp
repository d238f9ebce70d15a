/*
 * Plays the win and revive popups as the game does, from the popup manager through the button
 * pairs and the rewarded-video service to a host that the test answers by hand. Start builds the
 * scene, ShowWin and ShowRevive wait until a popup takes touches, and taps and Finish then move
 * the flow on. A listener writes the raised events to the journal, so the checks cover order and
 * payload as well as what is visible. The last tests measure the buttons against the adverts on
 * three screen shapes.
 */
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "sdk/ad_manager.h"
#include "support/canvas_test.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/revive_popup_controller.h"
#include "ui/popups/win_popup_controller.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Controllers::Canvas;
using namespace Game::Controllers::Popups;
using namespace Game::Views::Canvas;
using namespace Game::Views::Popups;
using namespace Testing;
using Features::Infra::Services::RewardedVideoService;

namespace {

/// Notes the events that the popups raise, in order, with their payloads.
class Listener : public Corvix::Essence::Controller {
public:
    // Subscribes in the constructor, so the events are heard as soon as the context has created
    // it.
    explicit Listener(Journal& journal)
    {
        // Events without a payload share one loop. The lambda copies the name pointer, which stays
        // valid after the list is gone because it points at a string literal.
        for (const auto& [key, name] : std::initializer_list<std::pair<const CorvixEvent<>*, const char*>>{
                 {&Events::Firework, "firework"},
                 {&Events::WinPopupShown, "win shown"},
                 {&Events::ButtonClicked, "click"},
                 {&Events::Flash, "flash"},
                 {&Events::HideMiniVideo, "hide mini video"},
                 {&Events::ShowMiniVideo, "show mini video"},
                 {&LevelEvents::Restart, "restart"}})
            AddListener(*key, [&journal, name] { journal.Note(name); });
        // The amount goes into the journal line, so a wrong reward fails the same comparison as a
        // missing event.
        AddListener(Events::ClaimRewards, [&journal](const DataTypes::ClaimRewardsData& data) {
            journal.Note(fmt::format("claim {}", data.Amount));
        });
        AddListener(Events::Revive, [&journal](FailType failType) {
            journal.Note(fmt::format("revive {}", static_cast<int>(failType)));
        });
    }
};

/// The manager with only the two popups under test.
class WinAndRevive : public PopupsController {
protected:
    void OnInitialized() override
    {
        RegisterPopup<RevivePopupController>(PopupType::Revive);
        RegisterPopup<WinPopupController>(PopupType::Win);
    }
};

/// The game's own win and revive popups on a 1080x1920 screen, with the popup manager, the ad button
/// pairs and the rewarded-video service, over a stand-in host.
class AdPopups : public CanvasTest {
protected:
    // Builds the whole scene for one test. The ready adverts and the channel are fixed here,
    // because the host is made from them.
    void Start(std::vector<std::string> ready, std::string channel = "desktop")
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        answers.channel = std::move(channel);
        answers.switches["vlogo"] = "1";
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        // Installed before the popup objects and the context exist, so nothing built below can
        // meet the host of an earlier test.
        Engine::Host::Install(host);

        // Known delays for the checks: a 5 s countdown, the decline button after 2 s and half a
        // second around showing and hiding the win popup.
        common->ReviveTimeout = 5;
        common->SecondButtonDelay = 2;
        *winSettings = {.RewardsMultiplier = 3, .PopupShowDelay = 0.5f, .PopupHideDelay = 0.5f};
        ::GameScenes::BuildPopupObjects(root);
        context = &root.Add<TestContext>(
            [this](TestContext& context) {
                context.BindInstance(journal);
                context.Bind<Models::GameModel>();
                context.BindController<Listener>();
                context.BindMediator<CtaButtonsPairController, CtaButtonsPairView>();
                context.BindFromHierarchy<RevivePopupView>();
                context.BindFromHierarchy<WinPopupView>();
                context.BindController<RevivePopupController>().NonLazy();
                context.BindController<WinPopupController>().NonLazy();
                // Binds the manager with two popups behind the interface, so the code under test
                // asks for it as it would in the game.
                context.Bind<Services::IPopupsManager, WinAndRevive>();
                context.Bind<RewardedVideoService>();
            },
            false);
        context->AddSettings(common);
        context->AddSettings(winSettings);
        context->AddSettings(::GameScenes::LocalizedTexts());
        // Comes after the settings are added, so that what it builds can find them.
        context->Initialize();
        RunFrames(1);
        popups = &context->Get<Services::IPopupsManager>();
        model = &context->Get<Models::GameModel>();
        // Hidden popups are inactive entities, which a plain search would pass over.
        winView = root.FindInChildren<WinPopupView>(Search::IncludeInactive);
        reviveView = root.FindInChildren<RevivePopupView>(Search::IncludeInactive);
        // Drops whatever the start itself noted, so a test begins with an empty journal.
        journal.Take();
    }

    /// Faded in and answering touches.
    static bool IsOnScreen(const BasePopupView& view)
    {
        // The alpha is compared with 1 exactly: a popup that is still fading does not count as on
        // screen.
        return view.GetEntity().IsActiveInHierarchy() && view.CanvasGroup().alpha == 1 &&
               view.CanvasGroup().interactable;
    }
    // Looks at the hierarchy, so a button inside a hidden popup counts as hidden too.
    static bool IsShown(const Component& button) { return button.GetEntity().IsActiveInHierarchy(); }
    void TapOn(const Component& button) { Tap(RectOf(button.GetEntity()).ScreenRect().Center()); }

    /// Shows the win popup for a won level and waits until it answers touches.
    void ShowWin(int level, float multiplier, int mobs)
    {
        // The model is filled before the popup is asked for, since the reward comes from it:
        // multiplier times mobs.
        model->Level = level;
        model->ActiveMultiplier = multiplier;
        model->MobsCollected = mobs;
        context->Root().StartRoutine(popups->ShowPopupRoutine(PopupType::Win));
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*winView); }));
    }

    // The kind of failure travels as the popup's payload and comes back in the Revive event.
    void ShowRevive(FailType failType)
    {
        popups->ShowPopup(PopupType::Revive, std::make_shared<DataTypes::RevivePopupData>(failType));
        ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*reviveView); }));
    }

    void Cancel(const std::string& channel);
    void CheckLayout(Vec2 screen, const std::string& name);

    std::string Timer() const { return reviveView->TimerText().GetText(); }

    // The very host that was installed, kept to see which adverts are open and to finish them.
    std::shared_ptr<::Host::StandInHost> host;
    std::shared_ptr<Configs::CommonSettings> common = std::make_shared<Configs::CommonSettings>();
    std::shared_ptr<Configs::WinPopupSettings> winSettings = std::make_shared<Configs::WinPopupSettings>();
    Journal journal;
    // These pointers do not own what they point at. They are set by Start and must not be used
    // before it.
    TestContext* context = nullptr;
    Services::IPopupsManager* popups = nullptr;
    Models::GameModel* model = nullptr;
    WinPopupView* winView = nullptr;
    RevivePopupView* reviveView = nullptr;
};

TEST_F(AdPopups, AWatchedVideoClaimsTheMultipliedRewardFromItsButton)
{
    Start({"double_mfzs"});
    ShowWin(3, 1.5f, 7);
    EXPECT_EQ(journal.Take(), (Texts{"firework", "win shown"}));
    CtaButtonsPairView& pair = winView->CtaButtons();
    EXPECT_TRUE(IsShown(pair.CtaButton()));
    EXPECT_FALSE(IsShown(pair.SecondButton())) << "the decline button comes later";
    // Just past the delay of 2 s for the decline button.
    RunSeconds(2.1f);
    EXPECT_TRUE(IsShown(pair.SecondButton()));
    EXPECT_EQ(winView->ClaimButton().GetEntity().FindInChildren<Text>()->GetText(), "10")
        << "1.5 x 7 = 10.5 -> 10";

    TapOn(pair.CtaButton());
    ASSERT_TRUE(host->Shown().contains("double_mfzs"));
    EXPECT_EQ(journal.Take(), Texts{"click"});
    host->Finish("double_mfzs", true);
    RunFrames(1);
    // Three times the rounded 10, not 31.5 rounded: the player gets a multiple of the number on
    // the claim button.
    EXPECT_EQ(journal.Take(), (Texts{"claim 30", "click"}));
    // Long enough for the hide delay of 0.5 s and the closing that follows.
    RunSeconds(1);
    EXPECT_EQ(journal.Take(), Texts{"flash"});
    EXPECT_FALSE(winView->GetEntity().IsActiveSelf());
    EXPECT_FALSE(context->Find<WinPopupController>().IsShowed()) << "the manager's wait ends";

    // The next showing asks again, and now finds nothing ready.
    ::Host::StandInAnswers none = host->Answers();
    none.ready.clear();
    // Replaces the installed host, while the member host still points at the first. From here on
    // the test looks only at the buttons.
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(none));
    ShowWin(4, 1, 5);
    EXPECT_FALSE(IsShown(pair.CtaButton()));
    // Visible as soon as the popup is up, without the 2 s wait, as there is no video button to put
    // first.
    EXPECT_TRUE(IsShown(pair.SecondButton()));
}

TEST_F(AdPopups, AFailedVideoBringsTheDeclineButtonAndLeavesTheOfferOpen)
{
    Start({"double_mfzs"});
    ShowWin(3, 1.5f, 13);
    CtaButtonsPairView& pair = winView->CtaButtons();
    int failures = 0;
    // Counts the pair's own signal, which the journal does not record.
    pair.VideoFailed.AddListener([&failures] { ++failures; });
    TapOn(pair.CtaButton());
    // Longer than the 2 s delay, so a decline button that was still pending would have appeared by
    // now.
    RunSeconds(2.5f);
    EXPECT_FALSE(IsShown(pair.SecondButton())) << "a press before the delay drops the pending decline button";
    // False means that the video was not watched to its end, so no reward may follow.
    host->Finish("double_mfzs", false);
    RunFrames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(IsShown(pair.SecondButton())) << "so the popup is no dead end";
    EXPECT_TRUE(IsShown(pair.CtaButton()));
    journal.Take();

    RunSeconds(0.3f);
    TapOn(pair.SecondButton());
    // 1.5 × 13 = 19.5 gives 20 where 10.5 gave 10: a half goes to the even neighbour.
    EXPECT_EQ(journal.Take(), (Texts{"claim 20", "click"})) << "19.5 -> 20, plainly";
    // The claim has been made, so a second press must neither open a video nor pay again.
    TapOn(pair.CtaButton());
    EXPECT_FALSE(host->Shown().contains("double_mfzs")) << "claimed: the popup no longer answers";
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(AdPopups, WithoutAReadyVideoOnlyTheDeclineButtonShows)
{
    Start({});
    ShowWin(3, 2, 10);
    CtaButtonsPairView& pair = winView->CtaButtons();
    EXPECT_FALSE(IsShown(pair.CtaButton()));
    EXPECT_TRUE(IsShown(pair.SecondButton()));
    // Compares the top edges of the button and of its pair, with less than a pixel of tolerance
    // for the layout's rounding.
    auto isAtTop = [](const CtaButtonsPairView& pair) {
        return std::abs(RectOf(pair.SecondButton().GetEntity()).ScreenRect().Max().y -
                        RectOf(pair.GetEntity()).ScreenRect().Max().y) < 1;
    };
    EXPECT_TRUE(isAtTop(pair)) << "the decline button takes the ad button's place";
    // The log line shows that the popup really asked the host, and did not just leave the button
    // hidden.
    const Texts infos = TakeInfos();
    EXPECT_NE(std::ranges::find(infos, "====>IsAdReady double_mfzs false"), infos.end());
    journal.Take();
    TapOn(pair.SecondButton());
    EXPECT_EQ(journal.Take(), (Texts{"claim 20", "click"}));

    // Gives the win popup time to close before the revive popup is opened.
    RunSeconds(1.5f);
    ShowRevive(FailType::Wall);
    // The cancel button appears 1.5 s after the popup, so 1.6 s is just enough.
    RunSeconds(1.6f);
    EXPECT_FALSE(IsShown(reviveView->CtaButtons().CtaButton()));
    ASSERT_TRUE(IsShown(reviveView->CancelButton()));
    EXPECT_TRUE(isAtTop(reviveView->CtaButtons())) << "and on the revive popup";
}

TEST_F(AdPopups, TheFirstLevelGivesTheMultipliedRewardWithoutAVideo)
{
    Start({"double_mfzs"});
    ShowWin(0, 1, 12);
    CtaButtonsPairView& pair = winView->CtaButtons();
    // Well past the 2 s after which a decline button would normally come.
    RunSeconds(3);
    EXPECT_TRUE(IsShown(pair.CtaButton()));
    EXPECT_FALSE(IsShown(pair.SecondButton())) << "nothing to decline";
    journal.Take();
    TapOn(pair.CtaButton());
    EXPECT_FALSE(host->Shown().contains("double_mfzs"));
    // 12 mobs × 1 × 3 = 36, paid by the press itself although a video was ready.
    EXPECT_EQ(journal.Take(), (Texts{"claim 36", "click"}))
        << "no click before the claim: no video was asked for";
}

TEST_F(AdPopups, AGemRushCountsGemsAndARestartDuringTheShowDelayEndsTheShowing)
{
    Start({});
    model->LevelType = LevelType::GemRush;
    model->ActiveMultiplier = 5;
    // 2500 gems × 5 = 12500. ShowWin below passes 0 mobs, so a reward that still counted mobs
    // would come out as zero.
    model->GemsCollected = 2500;
    model->Level = 4;
    EXPECT_EQ(context->Find<WinPopupController>().DefaultRewards(), 12500);
    ShowWin(4, 5, 0);
    EXPECT_EQ(winView->ClaimButton().GetEntity().FindInChildren<Text>()->GetText(), "12.5 K");
    // The mob row makes no sense in a gem rush and has to be switched off.
    EXPECT_FALSE(winView->GetEntity().Find("Panel")->Find("Rewards")->Find("Mobs")->IsActiveSelf());

    bool ended = false;
    // The lambda captures nothing and takes the routine and the pointer as parameters. Parameters
    // are copied into the coroutine's frame, whereas captures would die with the temporary lambda
    // at its first suspension.
    context->Root().StartRoutine([](Routine routine, bool* ended) -> Routine {
        co_await std::move(routine);
        *ended = true;
    }(popups->ShowPopupRoutine(PopupType::Win), &ended));
    RunSeconds(1);
    popups->ShowPopup(PopupType::Win);
    // Sent in the same frame as the request, so it falls inside the show delay of 0.5 s.
    context->DispatchEvent(LevelEvents::Restart);
    RunSeconds(1);
    EXPECT_FALSE(winView->GetEntity().IsActiveSelf()) << "never shown";
    EXPECT_FALSE(context->Find<WinPopupController>().IsShowed());
}

TEST_F(AdPopups, TheReviveCountdownReadsTheSecondsLeftThenRestarts)
{
    Start({});
    ShowRevive(FailType::Wall);
    Texts read{Timer()};
    bool restarted = false;
    while (!restarted && read.size() < 20) {
        // Six frames of 0.1 s stay below a second, so no number of the countdown can be missed
        // between two reads.
        RunFrames(6, 0.1f);
        // Only a changed reading is kept, which turns the samples into the sequence that the
        // player sees.
        if (read.back() != Timer())
            read.push_back(Timer());
        for (const std::string& line : journal.Take())
            restarted |= line == "restart";
    }
    EXPECT_EQ(read, (Texts{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(host->Shown().contains("level_fail")) << "no interstitial when time runs out";

    // The context holds the same settings object, so the new timeout counts for the next showing
    // without another Start.
    common->ReviveTimeout = 0;
    popups->ShowPopup(PopupType::Revive, std::make_shared<DataTypes::RevivePopupData>(FailType::Boss));
    EXPECT_EQ(journal.Take(), Texts{"restart"}) << "at once";
}

TEST_F(AdPopups, TheReviveVideoCarriesTheFailureAndHoldsTheCountdown)
{
    Start({"revive_mfzs"});
    // Ties a kind of failure to the label on the button and to the trigger that the video request
    // carries. The big boss shares the boss's label but has no trigger of its own and gives
    // Unknown.
    struct Case {
        FailType failType;
        std::string label;
        RewardedVideoTrigger trigger;
    };
    for (const auto& [failType, label, trigger] :
         {Case{FailType::Wall, "Revive", RewardedVideoTrigger::ReviveFromWall},
          {FailType::Obstacle, "Revive", RewardedVideoTrigger::ReviveFromObstacle},
          {FailType::Boss, "Beat him", RewardedVideoTrigger::ReviveFromBoss},
          {FailType::BigBoss, "Beat him", RewardedVideoTrigger::Unknown}}) {
        ShowRevive(failType);
        CtaButtonsPairView& pair = reviveView->CtaButtons();
        EXPECT_EQ(pair.CtaButton().GetEntity().FindInChildren<Text>()->GetText(), label);
        journal.Take();
        TapOn(pair.CtaButton());
        EXPECT_EQ(pair.RewardedVideoTrigger(), trigger) << "set by the press before the video was asked for";
        const std::string timer = Timer();
        // Longer than the whole 5 s countdown: had it gone on, it would have run out and raised a
        // restart.
        RunSeconds(6);
        EXPECT_EQ(Timer(), timer) << "held while the video plays";
        host->Finish("revive_mfzs", true);
        RunSeconds(1);
        // The three events of the full path in order: the press, the closing flash and the revive
        // with its failure type. The exact comparison rules out a second revive.
        EXPECT_EQ(journal.Take(),
                  (Texts{"click", "flash", fmt::format("revive {}", static_cast<int>(failType))}))
            << "once, and no restart";
        EXPECT_FALSE(reviveView->GetEntity().IsActiveSelf());
    }

    // A video closed early lets the count go on, beside the decline button.
    ShowRevive(FailType::Wall);
    TapOn(reviveView->CtaButtons().CtaButton());
    // Broken off early, so there is no revive and the popup stays open.
    host->Finish("revive_mfzs", false);
    RunFrames(1);
    const std::string timer = Timer();
    // More than a second, so the number shown must change at least once if the countdown has
    // resumed.
    RunSeconds(1.2f);
    EXPECT_NE(Timer(), timer);
    EXPECT_TRUE(IsShown(reviveView->CancelButton()));
}

/// Cancels the revive popup on the channel, and answers the interstitial that it opens.
void AdPopups::Cancel(const std::string& channel)
{
    // Only the interstitial is ready. Without a revive video the popup has nothing but its cancel
    // button to offer.
    Start({"level_fail"}, channel);
    ShowRevive(FailType::Obstacle);
    EXPECT_FALSE(IsShown(reviveView->CancelButton()));
    RunSeconds(1.6f);
    ASSERT_TRUE(IsShown(reviveView->CancelButton())) << "1.5 s after the popup, on every channel";
    // On this channel the interstitial opens by itself along with the cancel button; on the other
    // one it is the tap on that button that opens it.
    const bool isSecondLogic = channel == "oppo";
    EXPECT_EQ(host->Shown().contains("level_fail"), isSecondLogic) << "the channel's own interstitial";
    if (isSecondLogic)
        host->Finish("level_fail", true);
    RunFrames(1);
    // Forgets what the first interstitial raised, so the next take begins with the tap.
    journal.Take();

    TapOn(reviveView->CancelButton());
    // The advert has already been answered in the first branch, so the tap alone raises all three
    // events. In the second the restart comes at once, and the mini video is hidden only after the
    // interstitial has been finished.
    if (isSecondLogic) {
        EXPECT_EQ(journal.Take(), (Texts{"hide mini video", "click", "restart"}));
    } else {
        EXPECT_EQ(journal.Take(), (Texts{"click", "restart"})) << "the restart does not wait for the advert";
        ASSERT_TRUE(host->Shown().contains("level_fail"));
        host->Finish("level_fail", true);
        RunFrames(1);
        EXPECT_EQ(journal.Take(), Texts{"hide mini video"});
    }
    // The mini video comes back after a short delay, which has to outlive the restart raised in
    // the meantime.
    RunSeconds(0.6f);
    EXPECT_EQ(journal.Take(), Texts{"show mini video"}) << "not stopped by the restart";
}

TEST_F(AdPopups, CancellingUnderTheSecondLogicRestartsAtOnceAndBringsTheMiniVideoBack)
{
    Cancel("oppo");
}

TEST_F(AdPopups, CancellingElsewhereShowsAnInterstitialFirst)
{
    Cancel("desktop");
}

/// Shows both popups on a screen of that size, with every advert that they open, and checks that each
/// button stands whole on the screen, clear of the native advert and of the banner strip.
void AdPopups::CheckLayout(Vec2 screen, const std::string& name)
{
    // The size is set before Start, so that the popups are built and laid out for this screen.
    SetScreen(screen);
    Start({"double_mfzs", "revive_mfzs", "load_msg", "banner"});
    Mivo::ADManager::Instance()->OpenAd("banner");
    // Turns canvas units into screen pixels: the banner and the top strip are 160 units high,
    // whatever the screen.
    const float scale = canvas.ScaleFactor();
    const Rect banner{{0, 0}, {screen.x, 160 * scale}};
    auto clear = [&](const Component& button, const std::string& what) {
        // Looked up first, because at() would throw without the advert. The ASSERT leaves only the
        // lambda.
        ASSERT_TRUE(host->Shown().contains("load_msg")) << what;
        const auto& native = host->Shown().at("load_msg");
        // The host counts y from the top, the engine's rectangles from the bottom. On a screen
        // 1920 high, an advert at y 1500 and 300 high has its lower edge at 1920 - 1800 = 120.
        const Rect nativeRect{{float(native.x), screen.y - float(native.y + native.height)},
                              {float(native.width), float(native.height)}};
        const Rect rect = RectOf(button.GetEntity()).ScreenRect();
        EXPECT_TRUE(IsShown(button)) << what;
        EXPECT_FALSE(rect.Overlaps(nativeRect)) << what << " meets the native advert";
        EXPECT_FALSE(rect.Overlaps(banner)) << what << " meets the banner";
        EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.Max().x <= screen.x &&
                    rect.Max().y <= screen.y)
            << what << " leaves the screen";
    };

    // The rewards fly to the gem balance in the top strip: the panel and its title leave it in sight, and
    // the panel stays above the native advert.
    auto framed = [&](const BasePopupView& view) {
        const auto& native = host->Shown().at("load_msg");
        const float nativeTop = screen.y - float(native.y);
        Entity& panel = *view.GetEntity().Find("Panel");
        // The ribbon is measured apart from the panel, since the rectangle of a parent does not
        // grow with a child that sticks out.
        for (Entity* part : {&panel, panel.Find("Ribbon")}) {
            const Rect rect = RectOf(*part).ScreenRect();
            EXPECT_TRUE(rect.Max().y <= screen.y - 160 * scale && rect.min.y >= nativeTop &&
                        rect.min.x >= 0 && rect.Max().x <= screen.x)
                << name << ": " << view.GetEntity().Name() << "'s " << part->Name()
                << " meets the top strip or the native advert, or clips";
        }
    };

    ShowWin(3, 1.5f, 24);
    // Past the 2 s delay, so both buttons of the pair are there to be measured.
    RunSeconds(3.5f);
    clear(winView->CtaButtons().CtaButton(), name + " claim x3");
    clear(winView->CtaButtons().SecondButton(), name + " claim");
    framed(*winView);
    Shoot("win_popup_" + name);
    // Declining closes the win popup, which must be gone before the revive popup is measured.
    TapOn(winView->CtaButtons().SecondButton());
    RunSeconds(1.5f);

    ShowRevive(FailType::Boss);
    // Past the 1.5 s after which the cancel button appears.
    RunSeconds(2.2f);
    clear(reviveView->CtaButtons().CtaButton(), name + " revive");
    clear(reviveView->CancelButton(), name + " cancel");
    framed(*reviveView);
    Shoot("revive_popup_" + name);
    // Opens the revive video, so the last picture shows the screen with the advert running.
    TapOn(reviveView->CtaButtons().CtaButton());
    RunFrames(3);
    Shoot("revive_advert_" + name);
}

TEST_F(AdPopups, TheButtonsStayClearOfTheAdvertsAt9By16)
{
    CheckLayout({1080, 1920}, "9x16");
}

TEST_F(AdPopups, TheButtonsStayClearOfTheAdvertsAt9By21)
{
    // The tallest of the three shapes: the width is the same as at 9:16, with 600 pixels more in
    // height.
    CheckLayout({1080, 2520}, "9x21");
}

TEST_F(AdPopups, TheButtonsStayClearOfTheAdvertsAt3By4)
{
    // The widest shape, with a ratio of 0.75 against about 0.56 at 9:16, so it leaves the least
    // height for its width.
    CheckLayout({1440, 1920}, "3x4");
}

} // namespace

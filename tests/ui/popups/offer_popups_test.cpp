/*
 * Runs the limited-offer and free-upgrade controllers with their real views under a popup manager
 * and checks what they pay, store and show. Start installs the host, fills the settings, builds
 * the objects and initializes the context; a test then ends levels with Next or asks the manager
 * for a popup, and taps buttons. Listener writes the events it hears into the journal, and Take
 * both returns and empties it, so each expectation covers only what happened since the last Take.
 * Global device and edition flags have to be set before Start and are set back by the fixture's
 * destructor.
 */
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/free_upgrade_popup_controller.h"
#include "ui/popups/limited_offer_popup_controller.h"
#include "ui/popups/popups_controller.h"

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
using Services::PopupCloseTask;

namespace {

// Turns three events into journal lines, so that a test can compare both which events came and in
// what order.
class Listener : public Corvix::Essence::Controller {
public:
    explicit Listener(Journal& journal)
    {
        AddListener(Events::LimitedOfferShown, [&journal] { journal.Note("offer shown"); });
        AddListener(Events::ButtonClicked, [&journal] { journal.Note("click"); });
        AddListener(Events::ClaimRewards, [&journal](const DataTypes::ClaimRewardsData& data) {
            // The reward type is written as its number, so a claim of type 0 with 2000 gems reads
            // "claim 0 2000".
            journal.Note(fmt::format("claim {} {}", static_cast<int>(data.Type), data.Amount));
        });
    }
};

/// The manager with only the two popups under test.
class OfferAndUpgrade : public PopupsController {
protected:
    // Replaces the base registration without calling it, so a request for another type, such as
    // the skin popup, ends in a "not registered" warning. The authoring tool test counts on that
    // warning.
    void OnInitialized() override
    {
        RegisterPopup<FreeUpgradePopupController>(PopupType::FreeUpgrade);
        RegisterPopup<LimitedOfferPopupController>(PopupType::LimitedOffer);
    }
};

/// The game's own limited-offer and free-upgrade popups under the popup manager, on a 1080x1920 screen
/// over a stand-in host.
class OfferPopups : public CanvasTest {
protected:
    // Both flags outlive the test, so they are set back even when an assertion ends it early.
    ~OfferPopups() override
    {
        Device::Get().isAuthoringTool = false;
        DataTypes::GameFlags::IsChineseVersion = true;
    }

    // Takes the ids of the videos that the host reports as ready; with the default, none is. Call
    // it once, after setting the device and edition flags that the test needs.
    void Start(std::vector<std::string> ready = {})
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);

        *offer = {.IsAvailable = true,
                  .ShowAfterLevel = 5,
                  .GemsAmount = 2000,
                  .TimerInSeconds = 3600,
                  .SkinIndex = 2,
                  .PopupHideDelay = 0.5f};
        // Seconds until the second button of a pair appears; the decline step below waits 2.5 s to
        // get past it.
        common->SecondButtonDelay = 2;
        ::GameScenes::BuildPopupObjects(root);
        // The popup objects must exist by now, because the bindings look their views up in the
        // hierarchy. Initialization is left to the explicit call below, since the settings have to
        // be added first.
        context = &root.Add<TestContext>(
            [this](TestContext& context) {
                context.BindInstance(journal);
                context.Bind<Models::GameModel>();
                context.BindController<Listener>();
                context.BindMediator<CtaButtonsPairController, CtaButtonsPairView>();
                context.BindFromHierarchy<FreeUpgradePopupView>();
                context.BindFromHierarchy<LimitedOfferPopupView>();
                context.BindController<FreeUpgradePopupController>().NonLazy();
                context.BindController<LimitedOfferPopupController>().NonLazy();
                context.Bind<Services::IPopupsManager, OfferAndUpgrade>();
                context.Bind<RewardedVideoService>();
            },
            false);
        context->AddSettings(common);
        context->AddSettings(offer);
        context->AddSettings(::GameScenes::LocalizedTexts());
        context->Initialize();
        RunFrames(1);
        popups = &context->Get<Services::IPopupsManager>();
        model = &context->Get<Models::GameModel>();
        offerView = root.FindInChildren<LimitedOfferPopupView>(Search::IncludeInactive);
        upgradeView = root.FindInChildren<FreeUpgradePopupView>(Search::IncludeInactive);
        // Drops whatever was noted during startup, so that tests begin with an empty journal.
        journal.Take();
    }

    // Being active is not enough: the canvas group must also accept input, so a test that waits
    // for this can tap at once.
    static bool IsOnScreen(const BasePopupView& view)
    {
        return view.GetEntity().IsActiveInHierarchy() && view.CanvasGroup().interactable;
    }
    void TapOn(const Component& button) { Tap(RectOf(button.GetEntity()).ScreenRect().Center()); }

    /// Ends a level at this Level, as the level loop does.
    void Next(int level)
    {
        // The level is set before the event goes out, because the offer is decided by the level at
        // that moment.
        model->Level = level;
        context->DispatchEvent(LevelEvents::Next);
        RunFrames(1);
    }

    // The saved player state as raw text. It is empty as long as nothing was stored, which the
    // tests use to prove that no offer was recorded.
    std::string StoredState() { return Preferences::GetString(DataTypes::PlayerStateData::PlayerStateKey); }

    std::shared_ptr<::Host::StandInHost> host;
    // Shared with the context, so a test can still change a setting after Start, as the
    // unavailable offer does.
    std::shared_ptr<Configs::CommonSettings> common = std::make_shared<Configs::CommonSettings>();
    std::shared_ptr<Configs::LimitedOfferPopupSettings> offer =
        std::make_shared<Configs::LimitedOfferPopupSettings>();
    Journal journal;
    TestContext* context = nullptr;
    Services::IPopupsManager* popups = nullptr;
    Models::GameModel* model = nullptr;
    LimitedOfferPopupView* offerView = nullptr;
    FreeUpgradePopupView* upgradeView = nullptr;
};

TEST_F(OfferPopups, TheOfferIsMadeOnceFromItsLevelAndShowsNothingOnADevice)
{
    Start();
    // One level short of ShowAfterLevel, which is 5: no event, no flag and no stored state.
    Next(4);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(model->IsLimitedOfferShown);
    EXPECT_EQ(StoredState(), "");

    RunSeconds(2);
    const double now = Time::RealNow();
    Next(5);
    EXPECT_EQ(journal.Take(), Texts{"offer shown"});
    EXPECT_TRUE(model->IsLimitedOfferShown);
    // The end is the real time of the showing plus TimerInSeconds. The tolerance of 0.1 s covers
    // the little time that passes between reading the clock and the event.
    EXPECT_NEAR(model->LimitedOfferEndTimeStamp, now + 3600, 0.1);
    EXPECT_NE(StoredState().find("\"IsLimitedOfferShown\":true"), std::string::npos) << StoredState();
    EXPECT_FALSE(offerView->GetEntity().IsActiveSelf()) << "a device shows no offer";
    EXPECT_FALSE(context->Find<LimitedOfferPopupController>().IsShowed()) << "the showing ended at once";

    Next(6);
    Next(12);
    EXPECT_TRUE(journal.Take().empty()) << "once per install";

    // Asking by hand does not bring the offer up either: the task is already complete when it is
    // returned, and its result is false.
    const PopupCloseTask task = popups->ShowPopupAsync(PopupType::LimitedOffer);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result()) << "declined";
}

TEST_F(OfferPopups, AnUnavailableOfferStoresNothing)
{
    // Level 9 is tried as well as 5, so the offer is shown to stay away past its level and not
    // merely to come late.
    Start();
    offer->IsAvailable = false;
    Next(5);
    Next(9);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(model->IsLimitedOfferShown);
    EXPECT_EQ(model->LimitedOfferEndTimeStamp, 0);
    EXPECT_EQ(StoredState(), "");
}

TEST_F(OfferPopups, InTheAuthoringToolTheOfferCountsDownAndSellsItsGems)
{
    // Both flags are set before Start, and with them the same event at level 5 now brings the
    // popup on screen.
    Device::Get().isAuthoringTool = true;
    DataTypes::GameFlags::IsChineseVersion = false;
    Start();
    Next(5);
    ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*offerView); }));
    EXPECT_EQ(journal.Take(), Texts{"offer shown"});
    const Text& time = *offerView->GetEntity().Find("Panel/Countdown/Time")->Get<Text>();
    EXPECT_EQ(time.GetText(), "59:59");
    RunSeconds(61);
    // A fraction of a second after the start the 3600 s read 59:59, which is 3599 s. Another 61 s
    // leave 3538 s, or 58:58.
    EXPECT_EQ(time.GetText(), "58:58");

    // Clears earlier warnings, so that the count further down covers only what the purchase
    // causes.
    TakeWarnings();
    TapOn(offerView->BuyButton());
    TapOn(offerView->BuyButton());
    EXPECT_EQ(journal.Take(), Texts{"claim 0 2000"}) << "the gems, once";
    // Longer than PopupHideDelay, which is 0.5 s, so the popup has had time to go.
    RunSeconds(1);
    EXPECT_FALSE(offerView->GetEntity().IsActiveSelf());
    // Then the premium hat, whose popup this manager lacks.
    const Texts warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Popup with type \"Skin\" is not registered"), std::string::npos);
    EXPECT_FALSE(context->Find<LimitedOfferPopupController>().IsShowed());

    // Shown again by hand, the close button only hides it.
    popups->ShowPopup(PopupType::LimitedOffer);
    ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*offerView); }));
    TapOn(offerView->CloseButton());
    EXPECT_EQ(journal.Take(), Texts{"click"});
    RunSeconds(1);
    EXPECT_FALSE(offerView->GetEntity().IsActiveSelf());

    // Whoever bought the no-ads purchase is offered nothing.
    model->IsNoAdsPurchased = true;
    EXPECT_FALSE(popups->ShowPopupAsync(PopupType::LimitedOffer).Result());
    EXPECT_FALSE(offerView->GetEntity().IsActiveSelf());
}

TEST_F(OfferPopups, AWatchedVideoTakesTheFreeUpgradeAndDecliningDoesNot)
{
    // The free upgrade plays the video with this id, so the host must report it as ready.
    Start({"upgrade_dj_mfzs"});
    int upgrades = 0;
    // The callback counts how often the upgrade is granted. The same data serves both showings, so
    // the count carries over from one to the other.
    auto data = std::make_shared<DataTypes::FreeUpgradePopupData>([&upgrades] { ++upgrades; });

    PopupCloseTask task = popups->ShowPopupAsync(PopupType::FreeUpgrade, data);
    ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*upgradeView); }));
    TapOn(upgradeView->CtaButtons().CtaButton());
    ASSERT_TRUE(host->Shown().contains("upgrade_dj_mfzs"));
    EXPECT_EQ(upgrades, 0) << "not before the video ends";
    host->Finish("upgrade_dj_mfzs", true);
    RunFrames(1);
    EXPECT_EQ(upgrades, 1);
    RunSeconds(1);
    EXPECT_FALSE(upgradeView->GetEntity().IsActiveSelf());
    EXPECT_TRUE(task.IsCompleted() && task.Result());

    // A video closed early, then the decline button: no upgrade.
    task = popups->ShowPopupAsync(PopupType::FreeUpgrade, data);
    ASSERT_TRUE(RunUntil([this] { return IsOnScreen(*upgradeView); }));
    TapOn(upgradeView->CtaButtons().CtaButton());
    // An unfinished video grants nothing and leaves the popup open, so the decline button can
    // still appear after its 2 s.
    host->Finish("upgrade_dj_mfzs", false);
    RunSeconds(2.5f);
    ASSERT_TRUE(upgradeView->CancelButton().GetEntity().IsActiveInHierarchy());
    TapOn(upgradeView->CancelButton());
    RunSeconds(1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(upgradeView->GetEntity().IsActiveSelf());
    // The result is true after declining too: here it says that the popup was shown and closed,
    // not that the upgrade was taken. The count of upgrades tells the two apart.
    EXPECT_TRUE(task.IsCompleted() && task.Result());
}

} // namespace

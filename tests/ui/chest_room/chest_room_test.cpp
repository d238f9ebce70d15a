/*
 * Plays visits to the chest room through screen taps, and checks the key counter on its own. The
 * first fixture stores a number of keys, builds the room, the popup and the services in one
 * context, and hands out pointers to the live model and view. Its tests enter the room, tap chests
 * and buttons, let time run, and compare the journal of events with what they expect. Taking the
 * journal empties it, so each comparison covers only what happened since the last one. The second
 * fixture replaces the view with a plain recorder and raises the game's events by hand.
 */
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/chest_room_events.h"
#include "game/data/common_settings.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "host/stand_in_host.h"
#include "platform/ads/rewarded_video_service.h"
#include "scenes/main/scene_parts.h"
#include "sdk/game_manager.h"
#include "support/canvas_test.h"
#include "ui/chest_room/chest_room_keys_counter_controller.h"
#include "ui/chest_room/chest_room_popup_controller.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/popups_controller.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Features::ChestRoom;
using namespace Game::Features::ChestRoom::Controllers;
using namespace Game::Features::ChestRoom::DataTypes;
using namespace Game::Features::ChestRoom::Services;
using namespace Game::Features::ChestRoom::Views;
using namespace Testing;

namespace {

/// Notes the chest room's events in order, the claimed gems with them.
class Listener : public Corvix::Essence::Controller {
public:
    explicit Listener(Journal& journal)
    {
        // Events without arguments share one handler that notes a short name. The journal is held
        // by reference and must outlive this controller.
        for (const auto& [key, name] : std::initializer_list<std::pair<const CorvixEvent<>*, const char*>>{
                 {&ChestRoomEvents::Enter, "enter"},
                 {&ChestRoomEvents::Exit, "exit"},
                 {&ChestRoomEvents::ChestOpened, "opened"},
                 {&ChestRoomEvents::RegularPrizeCollected, "regular"},
                 {&ChestRoomEvents::BestPrizeCollected, "best"},
                 {&ChestRoomEvents::ButtonClicked, "click"},
                 {&ChestRoomEvents::MoreKeysReceived, "more keys"},
                 {&ChestRoomEvents::PrizeMultiplied, "multiplied"}})
            AddListener(*key, [&journal, name] { journal.Note(name); });
        AddListener(ChestRoomEvents::ClaimPrizes,
                    [&journal](const std::vector<Game::DataTypes::ClaimRewardsData>& data) {
                        // Only the first reward's amount is noted, and at() throws if a claim
                        // comes with no rewards.
                        journal.Note(fmt::format("claim {}", data.at(0).Amount));
                    });
    }
};

// With no skin on offer the prizes stay in gems, which the totals in the tests count on.
class NoSkins : public IChestRoomSkinProvider {
public:
    bool HasAvailableSkins() const override { return false; }
    Asset<Sprite> GetSkinSprite(int) const override { return {}; }
    int GetSkinIndex(int) const override { return 0; }
};

class NoMultiplier : public IChestRoomMultiplierProvider {
public:
    // A factor of one leaves prize amounts as the settings give them.
    float GetMultiplier() const override { return 1; }
};

/// Only the chest room, in the manager.
class RoomOnly : public Game::Controllers::Popups::PopupsController {
protected:
    // Registering this popup alone spares the context the bindings that other popups would need.
    void OnInitialized() override { RegisterPopup<ChestRoomPopupController>(PopupType::ChestRoom); }
};

/// The game's chest room, its 3-D room and its canvas on a 1080x1920 screen, with the key counter, the
/// ad button pairs and the rewarded-video service over a stand-in host. Regular prizes are 20 gems and
/// the best one, in the second opening, 100.
class ChestRoomPopup : public CanvasTest {
protected:
    // Builds everything up to a closed room. The order matters: the host and the saved state must
    // be in place before the context makes the objects that read them, and the settings must be
    // added before it is initialized.
    void Start(int storedKeys, std::string channel = "desktop",
               std::vector<std::string> ready = {"chest_keys_mfzs", "chest_double_mfzs", "activity_fail"})
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        answers.channel = std::move(channel);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);

        // The key count goes in by way of the saved state, as it would from an earlier session.
        // This local model is then dropped; tests look at the one the context makes.
        ChestRoomModel stored;
        stored.KeysBalance = storedKeys;
        stored.Iteration = 0;
        stored.SavePlayerState();

        common->SecondButtonDelay = 2;
        settings->KeysForOpenRoom = 3;
        settings->KeysFromRewardedVideo = 2;
        settings->ClickCooldownTime = 0.4f;
        settings->HideDelay = 0.5f;
        settings->ClaimMultiplier = 2;
        // Ranges with equal ends take chance out of the amounts, so tests can name exact totals:
        // three openings give 20 + 100 + 20 = 140.
        settings->_gemsRegularPrizeRange = {20, 20};
        settings->_gemsBestPrizeRange = {100, 100};
        settings->_firstIterationWinIndex = 2;

        // An existing manager is kept, so there is no second one.
        if (!GameManager::Instance())
            Entity::Create("GameManager").Add<GameManager>();
        // The room comes before the popup, whose builder takes it as an argument.
        room = &::GameScenes::BuildChestRoomScene(Entity::Create("World"));
        ::GameScenes::BuildChestRoomPopup(root, *room);
        ::GameScenes::BuildChestRoomKeysCounter(root);
        context = &root.Add<TestContext>(
            [this](TestContext& context) {
                context.BindInstance(journal);
                context.Bind<ChestRoomModel>();
                context.BindInstance<IChestRoomSkinProvider, NoSkins>(skins);
                context.BindInstance<IChestRoomMultiplierProvider, NoMultiplier>(multiplier);
                context.Bind<ChestRoomService>();
                context.BindController<Listener>();
                context.BindMediator<Game::Controllers::Canvas::CtaButtonsPairController,
                                     Game::Views::Canvas::CtaButtonsPairView>();
                context.BindFromHierarchy<ChestRoomPopupView>();
                context.BindFromHierarchy<IChestRoomKeysCounterView, ChestRoomKeysCounterView>();
                context.BindInstance(*room);
                context.BindController<ChestRoomKeysCounterController>();
                context.BindController<ChestRoomPopupController>().NonLazy();
                context.Bind<Game::Services::IPopupsManager, RoomOnly>();
                context.Bind<Features::Infra::Services::RewardedVideoService>();
            },
            false);
        context->AddSettings(common);
        context->AddSettings(settings);
        context->AddSettings(::GameScenes::LocalizedTexts());
        context->Initialize();
        RunFrames(1);
        // The same instance that the services and controllers work on, so tests see changes at
        // once and without reloading.
        model = &context->Get<ChestRoomModel>();
        // The search takes in inactive entities because the popup is still closed here.
        view = root.FindInChildren<ChestRoomPopupView>(Search::IncludeInactive);
    }

    /// Opens the room and waits until it answers touches.
    void Enter()
    {
        // Showing is a routine that needs frames to advance, so it is started here and then driven
        // until the fade reaches full opacity.
        context->Root().StartRoutine(
            context->Get<Game::Services::IPopupsManager>().ShowPopupRoutine(PopupType::ChestRoom));
        ASSERT_TRUE(RunUntil([this] { return view->CanvasGroup().alpha == 1; }));
        RunFrames(1);
        // Drops the notes made on entering, so that a test's first comparison starts from its own
        // taps.
        journal.Take();
    }

    // Goes through screen input instead of raising the click directly, so the button's place on
    // the canvas is tested too.
    void TapOn(const Component& component) { Tap(RectOf(component.GetEntity()).ScreenRect().Center()); }
    void OpenChest(int index)
    {
        TapOn(view->Item(index).Button());
        // 0.45 s is 27 frames, just past the 0.4 s cooldown, so the next tap counts.
        RunSeconds(0.45f);
    }
    // True only if the entity and all its parents are active, so a button in a hidden group counts
    // as hidden.
    static bool IsShown(const Component& component) { return component.GetEntity().IsActiveInHierarchy(); }

    int BrightKeys() const
    {
        int bright = 0;
        // Counts the keys that are lit, whether or not the bar they belong to is showing.
        for (const auto* key : root.FindAllInChildren<ChestRoomKeyView>(Search::IncludeInactive))
            bright += key->IsActive() ? 1 : 0;
        return bright;
    }

    std::shared_ptr<::Host::StandInHost> host;
    // Shared with the context, so a test can still change a setting between Start and Enter.
    std::shared_ptr<Configs::CommonSettings> common = std::make_shared<Configs::CommonSettings>();
    std::shared_ptr<ChestRoomSettings> settings = std::make_shared<ChestRoomSettings>();
    NoSkins skins;
    NoMultiplier multiplier;
    Journal journal;
    // These four are set by Start and belong to the context or the scene. They are not valid once
    // the application has ended.
    TestContext* context = nullptr;
    ChestRoomSceneView* room = nullptr;
    ChestRoomPopupView* view = nullptr;
    ChestRoomModel* model = nullptr;
};

// Follows a whole visit without videos: enter, spend the keys, decline more, claim once, leave,
// and look at what was saved.
TEST_F(ChestRoomPopup, AVisitGivesExactlyTheRoomsKeysAndLeavesNoneAfterThePlainClaim)
{
    Start(5);
    EXPECT_EQ(model->KeysBalance, 5) << "read when the room was made";
    Enter();
    EXPECT_TRUE(room->GetEntity().IsActiveSelf());
    EXPECT_TRUE(room->Camera().GetEntity().IsActiveInHierarchy());
    // Five stored keys are cut to the three that a visit gives.
    EXPECT_EQ(model->KeysBalance, 3);
    EXPECT_EQ(BrightKeys(), 3);

    for (int chest : {0, 4, 8})
        OpenChest(chest);
    // The best prize goes by the order of opening, not by the chest: here the second one opened is
    // chest 4, in other tests chest 1.
    EXPECT_EQ(journal.Take(), (Texts{"opened", "regular", "opened", "best", "opened", "regular"}));
    EXPECT_EQ(model->KeysBalance, 0);
    EXPECT_EQ(BrightKeys(), 0);
    EXPECT_EQ(model->ChestsOpened, 3);
    EXPECT_TRUE(model->IsBestPrizeClaimed);
    TapOn(view->Item(1).Button());
    RunFrames(2);
    EXPECT_EQ(journal.Take(), Texts{}) << "no key, no opening";

    // The offer of more keys comes, and its decline a little later.
    RunSeconds(1);
    ASSERT_TRUE(IsShown(view->MoreKeysButtonsPair().CtaButton()));
    // 2.1 s passes the 2 s delay set for the second button.
    RunSeconds(2.1f);
    ASSERT_TRUE(IsShown(view->MoreKeysButtonsPair().SecondButton()));
    TapOn(view->MoreKeysButtonsPair().SecondButton());
    EXPECT_EQ(journal.Take(), Texts{"click"});
    RunSeconds(2.7f);
    ASSERT_TRUE(IsShown(view->ClaimButton()));
    // The plain claim shows 20 + 100 + 20 = 140, and the other one that sum times the claim
    // multiplier of 2.
    EXPECT_EQ(view->ClaimButton().GetEntity().FindInChildren<Text>()->GetText(), "140");
    EXPECT_EQ(view->ClaimMultipliedButton().GetEntity().FindInChildren<Text>()->GetText(), "280");

    TapOn(view->ClaimButton());
    EXPECT_EQ(journal.Take(), (Texts{"claim 140", "click"}));
    // Tapped again while the popup is still closing. The 0.6 s then outlasts the 0.5 s hide delay,
    // so a second claim would have shown up in the journal beside the exit.
    TapOn(view->ClaimButton());
    RunSeconds(0.6f);
    EXPECT_EQ(journal.Take(), Texts{"exit"}) << "claimed once";
    EXPECT_FALSE(room->GetEntity().IsActiveSelf());
    EXPECT_FALSE(room->Camera().GetEntity().IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([this] { return !context->Find<ChestRoomPopupController>().IsShowed(); }));
    // This run is on the "desktop" channel; the "oppo" test below covers the case where the
    // interstitial does open.
    EXPECT_FALSE(host->Shown().contains("activity_fail")) << "only the channels of the rule";
    // Compares the saved text as a whole, so renaming or reordering a saved field fails here. The
    // iteration has moved from 0 to 1, and no keys are left for the next visit.
    EXPECT_EQ(
        Preferences::GetString("ChestRoomModel"),
        R"({"KeysBalance":0,"CachedKeysBalance":0,"Iteration":1,"ChestsOpened":3,"IsBestPrizeClaimed":true})");
}

TEST_F(ChestRoomPopup, MoreKeysAndTheMultipliedClaimAreGrantedForWatchedVideos)
{
    Start(3);
    Enter();
    for (int chest : {0, 1, 2})
        OpenChest(chest);
    RunSeconds(1);
    TapOn(view->MoreKeysButtonsPair().CtaButton());
    ASSERT_TRUE(host->Shown().contains("chest_keys_mfzs"));
    // The video ends without having been watched. No keys may come of it, and the same button must
    // work again for the second try.
    host->Finish("chest_keys_mfzs", false);
    RunFrames(1);
    EXPECT_EQ(model->KeysBalance, 0) << "an unwatched video leaves the offer standing";
    TapOn(view->MoreKeysButtonsPair().CtaButton());
    host->Finish("chest_keys_mfzs", true);
    RunSeconds(0.5f);
    journal.Take();
    // The two keys are the amount set for a rewarded video, on top of an empty balance.
    EXPECT_EQ(model->KeysBalance, 2);
    EXPECT_EQ(BrightKeys(), 2);
    EXPECT_FALSE(IsShown(view->MoreKeysButtonsPair()));

    OpenChest(3);
    OpenChest(4);
    // Long enough for the offer to return after the last key is spent and for its decline button
    // to follow 2 s later.
    RunSeconds(3.5f);
    TapOn(view->MoreKeysButtonsPair().SecondButton());
    RunSeconds(1);
    // Clears the openings and the click, so that the last comparison holds only what the claim
    // brings about.
    journal.Take();
    TapOn(view->ClaimMultipliedButton());
    ASSERT_TRUE(host->Shown().contains("chest_double_mfzs"));
    // The claim is expected only once the video has been watched. Five chests give 4 x 20 + 100 =
    // 180, doubled to 360.
    host->Finish("chest_double_mfzs", true);
    RunFrames(1);
    // Four regular prizes and the best one, twice over.
    EXPECT_EQ(journal.Take(), (Texts{"claim 360", "multiplied"}));
}

TEST_F(ChestRoomPopup, TapsWithinTheCooldownOpenOneChestAndEveryChestOpenEndsTheVisit)
{
    Start(3);
    // Changed after Start but before Enter, which is when the room hands out its keys; the three
    // stored ones become nine.
    settings->KeysForOpenRoom = 9;
    Enter();
    TapOn(view->Item(0).Button());
    // Comes within 0.4 s of the first tap, so it must neither open the chest nor count as the
    // second opening: the next accepted tap still wins the best prize.
    TapOn(view->Item(1).Button());
    EXPECT_EQ(journal.Take(), (Texts{"opened", "regular"}));
    RunSeconds(0.45f);
    TapOn(view->Item(1).Button());
    EXPECT_EQ(journal.Take(), (Texts{"opened", "best"}));
    RunSeconds(0.45f);
    // The cooldown is over, so only the chest's being open already can stop this tap.
    TapOn(view->Item(0).Button());
    RunSeconds(0.45f);
    EXPECT_EQ(journal.Take(), Texts{}) << "an open chest stays open";

    // Opens the other seven. Had one of the ignored taps cost a key, the last chest would stay
    // shut and the claim would not come.
    for (int chest = 2; chest < 9; ++chest)
        OpenChest(chest);
    // Nine keys for nine chests: the claim comes without an offer of more keys.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsShown(view->MoreKeysButtonsPair()));
    EXPECT_TRUE(IsShown(view->ClaimMultipliedButton()));
}

TEST_F(ChestRoomPopup, UnderTheChannelRuleTheInterstitialOpensOneAndAQuarterSecondsAfterShowing)
{
    Start(3, "oppo");
    Enter();
    // The checks at 0.9 s and 1.3 s lie on either side of 1.25 s, and the early one leaves room
    // for the frames that Enter itself has run.
    RunSeconds(0.9f);
    EXPECT_FALSE(host->Shown().contains("activity_fail"));
    RunSeconds(0.4f);
    EXPECT_TRUE(host->Shown().contains("activity_fail"));
}

// Projects each 3-D chest onto the screen and compares it with the canvas, since the two are laid
// out separately and must agree. The shapes are 9:16, a taller 9:21 and a wider 3:4.
TEST_F(ChestRoomPopup, EveryChestStandsWholeBetweenThePreviewAndTheButtonsOnEveryScreenShape)
{
    Start(3);
    Enter();
    const Camera& camera = room->Camera();
    for (const Vec2& screen : {Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{1440, 1920}}) {
        SetScreen(screen);
        // Lets the canvas and the camera take up the new size before anything is measured.
        RunFrames(2);
        for (int i = 0; i < room->ChestsCount(); ++i) {
            const ChestRoomChestView* chest = room->Chests()[static_cast<size_t>(i)];
            const Vec3 at = chest->GetEntity().Position();
            // The box is 1.5 m across and 1.1 m high with its lid.
            const Vec3 left = camera.WorldToScreenPoint(at - Vec3(0.8f, 0, 0));
            // 0.8 m to each side is a little more than half the box's 1.5 m, which leaves a margin
            // of 5 cm.
            const Vec3 right = camera.WorldToScreenPoint(at + Vec3(0.8f, 0, 0));
            const Vec3 top = camera.WorldToScreenPoint(at + Vec3(0, 1.1f, 0));
            const std::string where =
                fmt::format("{} on {}x{}", chest->GetEntity().Name(), screen.x, screen.y);
            EXPECT_GT(left.x, 0) << where;
            EXPECT_LT(right.x, screen.x) << where;
            // Screen y grows upwards here. On a screen 1920 high, a chest must lie between 384 and
            // about 1382.
            EXPECT_GT(left.y, screen.y * 0.2f) << where << ": clear of the buttons";
            EXPECT_LT(top.y, screen.y * 0.72f) << where << ": clear of the preview";
            // Its button stands over it.
            const Vec3 middle = camera.WorldToScreenPoint(at + Vec3(0, 0.5f, 0));
            // The point is near the middle of the box, so a player who taps the chest they see
            // hits its button.
            EXPECT_TRUE(RectOf(view->Item(i).Button().GetEntity()).ContainsScreenPoint({middle.x, middle.y}))
                << where;
        }
    }
}

/// Counts into the view that the key counter writes to.
class CounterView : public IChestRoomKeysCounterView {
public:
    void SetKeysAmount(int amount) override { shown = amount; }
    void SetVisible(bool isVisible) override { visible = isVisible; }
    // No real count is negative, so -1 shows that the controller has not written yet.
    int shown = -1;
    bool visible = true;
};

// The counter's controller with a recording view and a model that the test owns, so a test can
// change the balance directly and see the effect of each event.
class KeysCounter : public FrameworkTest {
protected:
    // Call it after setting the model's balance, which is the count first shown.
    void Start()
    {
        context = &MakeContext([this](TestContext& context) {
            context.BindInstance<IChestRoomKeysCounterView, CounterView>(view);
            context.BindInstance(model);
            context.BindController<ChestRoomKeysCounterController>();
        });
        RunFrames(1);
    }
    void Raise(const CorvixEvent<>& key, int times = 1)
    {
        // Sent from the context's root, one dispatch for each time, so two collected keys are two
        // separate events.
        for (int i = 0; i < times; ++i)
            context->Root().DispatchEvent(key);
    }

    CounterView view;
    ChestRoomModel model;
    TestContext* context = nullptr;
};

// Follows the balance against its last committed value: collecting changes the first, a restart
// goes back to the second, and a loaded level or a closed room moves the second up to the first.
TEST_F(KeysCounter, AFailedRunLosesItsKeysAndACompletedOneKeepsThemOnceTheNextLevelHasLoaded)
{
    model.KeysBalance = 1;
    Start();
    EXPECT_EQ(view.shown, 1);
    Raise(ChestRoomEvents::KeyCollected, 2);
    EXPECT_EQ(view.shown, 3);
    Raise(LevelEvents::Restart);
    // Both new keys are lost: 1 + 2 = 3 falls back to the committed 1.
    EXPECT_EQ(model.KeysBalance, 1);
    EXPECT_EQ(view.shown, 1);

    Raise(ChestRoomEvents::KeyCollected, 2);
    Raise(LevelEvents::Loaded);
    Raise(LevelEvents::Restart);
    EXPECT_EQ(model.KeysBalance, 3) << "committed by the load";
    // A second model reads the saved state, which shows that the commit reached storage and not
    // only memory.
    ChestRoomModel stored;
    stored.LoadPlayerState();
    EXPECT_EQ(stored.KeysBalance, 3);

    // Hidden while the room shows its own bar; what the room leaves is committed as it closes.
    Raise(ChestRoomEvents::Enter);
    EXPECT_FALSE(view.visible);
    // Stands in for the room spending the keys.
    model.KeysBalance = 0;
    Raise(ChestRoomEvents::Exit);
    EXPECT_TRUE(view.visible);
    // Without a commit on Exit, this restart would bring back the three keys already spent.
    Raise(LevelEvents::Restart);
    EXPECT_EQ(model.KeysBalance, 0);
    stored.LoadPlayerState();
    EXPECT_EQ(stored.KeysBalance, 0);
}

} // namespace

/*
 * Plays the hat shop, its button and the hat popup over the game's own catalogue: buying, wearing,
 * eggs, earned gems, saving and the popup's rules, and then the look in three languages. Start
 * builds the screens and the context, Load gives the player gems and announces the player state
 * and the level, and only then is the shop's button there for OpenShop to press. The journal shows
 * the events in the order they were raised. StoredPlayer and StoredShop read the store into new
 * models, which tells what was saved from what is only in memory.
 */
#include "engine/canvas/canvas.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_events.h"
#include "game/data/upgrade_settings.h"
#include "game/services/storage_util.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/hud/balance_controller.h"
#include "ui/hud/hud_test.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/skin_shop/skin_popup_controller.h"
#include "ui/skin_shop/skin_shop_button_controller.h"
#include "ui/skin_shop/skin_shop_popup_controller.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Features::SkinShop;
using namespace Game::Features::SkinShop::Views;
using namespace Testing;
using Game::Features::SkinShop::DataTypes::SkinShopEvents;
using State = Game::Features::SkinShop::DataTypes::SkinShopItemState;
using Type = Game::Features::SkinShop::DataTypes::SkinShopSkinType;

namespace {

/// Notes what the shop and the hat popup raise, in order, with their payloads.
class ShopLog : public Corvix::Essence::Controller {
public:
    // Each listener keeps a reference to the journal, so the journal has to outlive this
    // controller.
    explicit ShopLog(Journal& journal)
    {
        // Events without a payload share one loop. The order of this list means nothing; the
        // journal follows the order in which the events are raised.
        for (const auto& [key, name] : std::initializer_list<std::pair<const CorvixEvent<>*, const char*>>{
                 {&SkinShopEvents::SkinShopLoaded, "loaded"},
                 {&SkinShopEvents::SkinChanged, "skin changed"},
                 {&SkinShopEvents::SkinEquipped, "skin equipped"},
                 {&SkinShopEvents::SkinUnlocked, "skin unlocked"},
                 {&SkinShopEvents::SkinPopupShowed, "skin popup"},
                 {&SkinShopEvents::EggChanged, "egg changed"},
                 {&SkinShopEvents::EggEquipped, "egg equipped"},
                 {&Events::ShopClose, "shop close"},
                 {&Events::HideMiniVideo, "hide mini video"},
                 {&Events::ShowMiniVideo, "show mini video"},
                 {&Events::ButtonClicked, "click"},
                 {&Events::Flash, "flash"}})
            AddListener(*key, [&journal, name] { journal.Note(name); });
        // Events with a payload get listeners of their own, so the tests can compare the amount or
        // the text as well, as in "spent 100".
        AddListener(Events::GemsSpent, [&journal](int cost) { journal.Note(fmt::format("spent {}", cost)); });
        AddListener(Events::ShowMessage,
                    [&journal](const std::string& text) { journal.Note("message " + text); });
        AddListener(Events::ClaimRewards, [&journal](const Game::DataTypes::ClaimRewardsData& data) {
            journal.Note(fmt::format("claim {}", data.Amount));
        });
    }
};

/// The popup manager with only the hat popup.
class OnlySkinPopup : public Controllers::Popups::PopupsController {
protected:
    void OnInitialized() override { RegisterPopup<SkinPopupController>(PopupType::Skin); }
};

/// The game's hat shop, its button, the hat popup and its stage, with the gem balance, as the game scene
/// builds them, over a stand-in host; the catalogue is the game's own.
class HatShop : public CanvasTest {
protected:
    /// The game speaks Chinese, as on a phone of this edition, unless a test says otherwise.
    HatShop() { Device::Get().language = SystemLanguage::Chinese; }
    // The device is shared by all tests, so the language goes back to English here, whatever the
    // test had set.
    ~HatShop() override { Device::Get().language = SystemLanguage::English; }

    /// Builds and starts the screens; the placements listed are ready. Eggs are the redeem entries
    /// after the no-egg one.
    void Start(std::vector<std::string> ready = {"gold_mfzs", "skin_mfzs"}, std::string channel = "desktop",
               std::vector<std::string> eggs = {})
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        answers.channel = std::move(channel);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);

        // The no-egg slot, then the eggs of the test in place of the shipped ones.
        auto redeem = Configs::LoadSettings<Configs::RedeemPopupSettings>();
        // Three names give four entries: the no-egg one at 0 and the test's eggs at 1 to 3.
        // Without names the shipped entries stay as they are.
        if (!eggs.empty())
            redeem->RedeemInfos.resize(1);
        for (const std::string& name : eggs)
            redeem->RedeemInfos.push_back({.Name = name});

        Entity& popups = root.AddChild("Popups");
        auto& popupsCanvas = popups.Add<Ui::Canvas>();
        popupsCanvas.SetOverrideSorting(true);
        popupsCanvas.SetSortingOrder(10);
        GameScenes::BuildRagePopup(popups);
        GameScenes::BuildHudObjects(root);
        GameScenes::BuildCanvasView(root, popups);
        GameScenes::BuildSkinShopButton(root);
        GameScenes::BuildSkinShopPopup(popups);
        GameScenes::BuildSkinPopup(popups, root);

        // The views are bound from the hierarchy, so the screens above have to be built before the
        // context is.
        context = &root.Add<TestContext>(
            [this](TestContext& c) {
                c.BindInstance(journal);
                c.Bind<Models::GameModel>();
                c.Bind<Services::UpgradeUtil>();
                c.Bind<SkinShopModel>();
                c.BindController<ShopLog>();
                c.BindMediator<Controllers::Canvas::CtaButtonsPairController,
                               Game::Views::Canvas::CtaButtonsPairView>();
                c.BindFromHierarchy<Game::Views::Canvas::BalanceView>();
                c.BindController<Controllers::Canvas::BalanceController>();
                c.BindFromHierarchy<SkinShopButtonView>();
                c.BindFromHierarchy<SkinShopPopupView>();
                c.BindFromHierarchy<SkinPopupView>();
                c.BindFromHierarchy<SkinPopupSceneView>();
                c.BindController<SkinShopPopupController>();
                c.BindController<SkinShopButtonController>();
                c.BindController<SkinPopupController>().NonLazy();
                c.Bind<Services::IPopupsManager, OnlySkinPopup>();
                c.Bind<Features::Infra::Services::RewardedVideoService>();
            },
            false);
        context->AddSettings(Configs::LoadSettings<SkinShopSettings>());
        // The list edited above, not a fresh load, which would bring the shipped eggs back.
        context->AddSettings(redeem);
        context->AddSettings(Configs::LoadSettings<Configs::UpgradeSettings>());
        context->AddSettings(Configs::LoadSettings<Configs::CommonSettings>());
        context->AddSettings(GameScenes::LocalizedTexts());
        // The context was created without being initialized, so that the settings could be added
        // first. Only after this call can the models be fetched from it.
        context->Initialize();
        RunFrames(1);
        model = &context->Get<Models::GameModel>();
        shop = &context->Get<SkinShopModel>();
        settings = &context->Get<SkinShopSettings>();
        // The shop and the popup are closed at this point, so inactive objects have to be
        // searched.
        shopView = root.FindInChildren<SkinShopPopupView>(Search::IncludeInactive);
        buttonView = root.FindInChildren<SkinShopButtonView>(Search::IncludeInactive);
        popupView = root.FindInChildren<SkinPopupView>(Search::IncludeInactive);
        stage = root.FindInChildren<SkinPopupSceneView>(Search::IncludeInactive);
    }

    /// The player state is read with this many gems, and the level is built.
    void Load(int gems)
    {
        // The balance goes in before the events that make the screens read it. Both events are
        // needed: the button does not show for a loaded level while the player state is unknown.
        model->GemsBalance = gems;
        Send(*context, Events::PlayerStateLoaded);
        Send(*context, LevelEvents::Loaded);
        RunFrames(1);
    }

    /// Presses the shop's button and waits for the shop to settle with its close button.
    void OpenShop()
    {
        // Needs Load first, or the button is not on the screen. A tap is used rather than a call,
        // so the button's own controller is tested on the way.
        TapOn(buttonView->GetEntity().FindInChildren<Ui::Button>()->GetEntity());
        ASSERT_TRUE(shopView->GetEntity().IsActiveSelf());
        RunSeconds(1.6f);
    }

    // Tiles stand in the order of the catalogue, so i is also the index into the settings' skins.
    // An index out of range throws instead of reading past the end.
    SkinShopItemView& Tile(int i) const { return *shopView->Items().at(static_cast<size_t>(i)); }

    void TapOn(Entity& entity) { Tap(Ui::RectOf(entity).ScreenRect().Center()); }
    void TapTile(int i)
    {
        // The frame after the tap lets the tile and the other views take up the new state before
        // they are checked.
        TapOn(Tile(i).GetEntity());
        RunFrames(1);
    }

    /// What a fresh start reads from the store.
    static Models::GameModel StoredPlayer()
    {
        // A new object knows nothing of the running game, so a value found here must have been
        // saved.
        Models::GameModel stored;
        stored.LoadPlayerState();
        return stored;
    }
    static SkinShopModel StoredShop()
    {
        SkinShopModel stored;
        stored.LoadPlayerState();
        return stored;
    }

    void ShowHat(Type type, int index)
    {
        context->Get<Services::IPopupsManager>().ShowPopup(
            PopupType::Skin, std::make_shared<Game::DataTypes::SkinPopupData>(type, index));
        // While the popup opens, its canvas group does not take touches. Waiting for it keeps the
        // first tap of a test from being lost.
        ASSERT_TRUE(RunUntil([this] { return popupView->CanvasGroup().interactable; }));
    }

    std::shared_ptr<::Host::StandInHost> host;
    Journal journal;
    // Start fills these pointers. They are borrowed from the scene and the context, and null until
    // then.
    TestContext* context = nullptr;
    Models::GameModel* model = nullptr;
    SkinShopModel* shop = nullptr;
    SkinShopSettings* settings = nullptr;
    SkinShopPopupView* shopView = nullptr;
    SkinShopButtonView* buttonView = nullptr;
    SkinPopupView* popupView = nullptr;
    SkinPopupSceneView* stage = nullptr;
};

TEST_F(HatShop, ANewInstallShowsEveryPriceAndABuyCostsWearsAndIsKeptWithTheLowerBalance)
{
    Start();
    Load(1000);
    OpenShop();
    TakeWarnings();
    ASSERT_EQ(shopView->Items().size(), settings->Skins().size());
    for (size_t i = 0; i < settings->Skins().size(); ++i) {
        const SkinShopItemView& tile = Tile(static_cast<int>(i));
        EXPECT_EQ(tile.GetState(), State::Unlocked) << i;
        EXPECT_EQ(tile.PriceText(), std::to_string(settings->Skins()[i].Cost)) << i;
        // A price equal to the balance can still be paid, so the comparison includes it.
        EXPECT_EQ(tile.IsAvailable(), settings->Skins()[i].Cost <= 1000) << i;
    }
    journal.Take();

    // The price is read from the catalogue rather than written down, so the test survives a change
    // of prices as long as 1000 gems pay for the first two hats.
    const int first = settings->Skins()[0].Cost;
    TapTile(0);
    // The purchase is complete before the click is noted, so the click comes last.
    EXPECT_EQ(journal.Take(), (Texts{fmt::format("spent {}", first), "skin changed", "click"}));
    EXPECT_EQ(model->GemsBalance, 1000 - first);
    EXPECT_EQ(Tile(0).GetState(), State::Equipped);
    EXPECT_EQ(shop->ActiveSkin, 0);
    EXPECT_EQ(shop->BoughtSkins, 1);
    // Quitting now keeps both the hat and the lower balance.
    EXPECT_EQ(StoredPlayer().GemsBalance, 1000 - first);
    EXPECT_EQ(StoredShop().ItemStates.at(0), State::Equipped);

    const int second = settings->Skins()[1].Cost;
    // Buying a second hat also wears it. The first one falls back to bought, not to unlocked, so
    // it need not be paid for again.
    TapTile(1);
    EXPECT_EQ(Tile(0).GetState(), State::Bought) << "taken off for the second";
    EXPECT_EQ(Tile(1).GetState(), State::Equipped);
    EXPECT_EQ(StoredPlayer().GemsBalance, 1000 - first - second);
    const SkinShopModel stored = StoredShop();
    EXPECT_EQ(stored.ActiveSkin, 1);
    EXPECT_EQ(stored.ItemStates.at(0), State::Bought);
    EXPECT_EQ(stored.BoughtSkins, 2);
    for (size_t i = 0; i < settings->Skins().size(); ++i)
        EXPECT_EQ(Tile(static_cast<int>(i)).IsAvailable(), settings->Skins()[i].Cost <= 1000 - first - second)
            << "the prices follow the balance " << i;
}

TEST_F(HatShop, TheWornHatComesOffAndABoughtOneGoesBackOnWithItsSparkle)
{
    Start();
    Load(300);
    OpenShop();
    // The first tap buys the hat and puts it on. The next takes it off, and the one after that
    // puts it on again.
    TapTile(0);
    journal.Take();

    TapTile(0);
    EXPECT_EQ(journal.Take(), (Texts{"skin changed", "click"}));
    EXPECT_EQ(Tile(0).GetState(), State::Bought);
    // An index of -1 means that no hat is worn; 0 would be the first hat.
    EXPECT_EQ(shop->ActiveSkin, -1);

    TapTile(0);
    EXPECT_EQ(journal.Take(), (Texts{"skin equipped", "skin changed", "click"})) << "and no gems spent";
    EXPECT_EQ(Tile(0).GetState(), State::Equipped);
    EXPECT_TRUE(Tile(0).GetEntity().FindInChildren<Ui::CanvasParticles>()->IsAlive());
    EXPECT_EQ(StoredShop().ActiveSkin, 0);
}

TEST_F(HatShop, OneGemShortDimsThePriceAndSaysSo)
{
    Start();
    const int cost = Configs::LoadSettings<SkinShopSettings>()->Skins()[2].Cost;
    // One gem less than the third hat costs. The second hat must cost less than the third for it
    // to stay available here.
    Load(cost - 1);
    OpenShop();
    EXPECT_FALSE(Tile(2).IsAvailable());
    EXPECT_TRUE(Tile(1).IsAvailable());
    journal.Take();
    TapTile(2);
    // The refusal still raises "skin changed", so listeners cannot take that event as proof of a
    // purchase. The state and the balance below show that nothing was bought.
    EXPECT_EQ(journal.Take(), (Texts{"message 宝石不足", "skin changed", "click"}));
    EXPECT_EQ(Tile(2).GetState(), State::Unlocked);
    EXPECT_EQ(model->GemsBalance, cost - 1);

    // With one gem more the badge brightens, as the balance changes while the shop is open.
    model->GemsBalance = cost;
    // Setting the balance tells nobody; it is this event that makes the open shop look at its
    // prices again.
    Send(*context, Events::BalanceUpdated);
    EXPECT_TRUE(Tile(2).IsAvailable());
}

TEST_F(HatShop, TheWornEggComesOffToTheNoEggSlotAndALockedOneDoesNothing)
{
    Start({}, "desktop", {"Sunny", "Stripes", "Dots"});
    ASSERT_EQ(shopView->Eggs().size(), 3u);
    EXPECT_EQ(shopView->Eggs()[1]->Name(), "Stripes");
    // The slots are the no-egg one, Sunny, Stripes and Dots, so it is Stripes that is locked.
    shop->EggsStates = {State::Unlocked, State::Unlocked, State::Locked, State::Unlocked};
    // Saved before Load, so that a reading of the store when the player state is announced finds
    // the same states.
    shop->SavePlayerState();
    Load(0);
    OpenShop();
    // The shop opens on the hats, and the eggs can be tapped only once their page is showing.
    TapOn(shopView->EggToggle().GetEntity());
    ASSERT_FALSE(shopView->IsHatPageShown());

    journal.Take();
    TapOn(shopView->Eggs()[0]->GetEntity());
    EXPECT_EQ(journal.Take(), (Texts{"egg equipped", "egg changed", "click"}));
    // The view's list leaves out the no-egg slot, so its egg 0 is slot 1 in the model, and its egg
    // 1 below is slot 2.
    EXPECT_EQ(shop->EquipEggs, 1);
    EXPECT_EQ(shopView->Eggs()[0]->GetState(), State::Equipped);

    TapOn(shopView->Eggs()[0]->GetEntity());
    EXPECT_EQ(shop->EquipEggs, 0) << "the no-egg slot is worn";
    // An egg that is taken off goes back to unlocked, unlike a hat, which stays bought.
    EXPECT_EQ(shop->GetEggState(1), State::Unlocked);
    EXPECT_EQ(StoredShop().EquipEggs, 0);

    journal.Take();
    TapOn(shopView->Eggs()[1]->GetEntity());
    // A locked egg raises "egg changed" but not "egg equipped"; neither its state nor the worn
    // slot moves.
    EXPECT_EQ(journal.Take(), (Texts{"egg changed", "click"}));
    EXPECT_EQ(shop->GetEggState(2), State::Locked);
    EXPECT_EQ(shop->EquipEggs, 0);
}

TEST_F(HatShop, TheEarnGemsButtonIsHiddenWithoutAReadyVideo)
{
    Start({});
    Load(0);
    OpenShop();
    // With no placement ready there is no video to pay for the gems, so the button must not be
    // offered.
    EXPECT_FALSE(shopView->EarnGemsButton().GetEntity().IsActiveSelf());
}

TEST_F(HatShop, TheEarnGemsVideoPaysOnceWatched)
{
    Start();
    Load(0);
    OpenShop();
    ASSERT_TRUE(shopView->EarnGemsButton().GetEntity().IsActiveSelf());
    journal.Take();
    TapOn(shopView->EarnGemsButton().GetEntity());
    ASSERT_TRUE(host->Shown().contains("gold_mfzs"));
    // The video is ended early here. Not even the click is noted, as that comes only together with
    // the reward.
    host->Finish("gold_mfzs", false);
    RunFrames(2);
    EXPECT_EQ(journal.Take(), Texts{}) << "closed early: nothing";
    TapOn(shopView->EarnGemsButton().GetEntity());
    host->Finish("gold_mfzs", true);
    RunFrames(2);
    EXPECT_EQ(journal.Take(), (Texts{"claim 150", "click"}));
    // The claimed gems do not have to be in the balance at once, so the reward gets time to arrive
    // before it is checked.
    RunSeconds(3);
    EXPECT_EQ(model->GemsBalance, 150);
}

TEST_F(HatShop, OpeningAndClosingUnderTheSecondRuleStillShowsTheInterstitial)
{
    Start({"game_win"}, "oppo");
    Load(0);
    journal.Take();
    // Tapped here rather than through OpenShop, whose wait of 1.6 s would run past the 1.25 s at
    // which the interstitial comes.
    TapOn(buttonView->GetEntity().FindInChildren<Ui::Button>()->GetEntity());
    EXPECT_EQ(journal.Take(), (Texts{"hide mini video", "click"}));
    // With the button still hidden there is nothing to tap, so the closing further down raises the
    // view's own signal.
    EXPECT_FALSE(shopView->CloseButton().GetEntity().IsActiveSelf()) << "the close button comes later";
    RunSeconds(1.0f);
    EXPECT_FALSE(host->Shown().contains("game_win"));
    // Closed before the interstitial comes.
    shopView->CloseClicked.Invoke();
    EXPECT_EQ(journal.Take(), (Texts{"click", "shop close", "show mini video"}));
    EXPECT_FALSE(shopView->GetEntity().IsActiveSelf());
    // One second before the closing and 0.3 s after it make 1.3 s, just past the 1.25 s. The delay
    // therefore runs on although the shop is closed.
    RunSeconds(0.3f);
    EXPECT_TRUE(host->Shown().contains("game_win")) << "1.25 s after opening";
}

TEST_F(HatShop, TheButtonShowsOnceTheHatsAreKnownMarksAnAffordableHatAndLeavesForTheRun)
{
    Start();
    const int cheapest = std::ranges::min(settings->Skins(), {}, &SkinShopItemData::Cost).Cost;
    EXPECT_FALSE(buttonView->IsShown()) << "before the player state";
    // A level that loads before the player state is known must not bring the button, since the
    // hats' states are not yet certain.
    Send(*context, LevelEvents::Loaded);
    EXPECT_FALSE(buttonView->IsShown());

    // One gem below the cheapest price: the button is there, but without its mark.
    Load(cheapest - 1);
    EXPECT_TRUE(buttonView->IsShown());
    EXPECT_FALSE(buttonView->IsIndicatorShown());
    model->GemsBalance = cheapest;
    // Closing the shop is one of the moments at which the button compares the balance with the
    // prices again.
    Send(*context, Events::ShopClose);
    EXPECT_TRUE(buttonView->IsIndicatorShown());

    Send(*context, LevelEvents::Started);
    // After 0.2 s the button is still on its way out; 0.3 s later, at 0.5 s in all, it has to be
    // gone.
    RunSeconds(0.2f);
    EXPECT_TRUE(buttonView->IsShown()) << "sliding away";
    RunSeconds(0.3f);
    EXPECT_FALSE(buttonView->IsShown());
    Send(*context, LevelEvents::Restart);
    EXPECT_TRUE(buttonView->IsShown());

    // Once every hat is locked (an old save) there is nothing to show.
    for (State& state : shop->ItemStates)
        state = State::Locked;
    // Premium hats keep their states in a list of their own, so both lists are locked to cover
    // every hat.
    for (State& state : shop->PremiumItemStates)
        state = State::Locked;
    Send(*context, LevelEvents::Loaded);
    EXPECT_FALSE(buttonView->IsShown());
}

TEST_F(HatShop, TheHatPopupAsksForAVideoOnlyForACommonHatAfterTheFirst)
{
    struct Case {
        Type type;
        int index;
        bool needsVideo;
    };
    Start();
    Load(0);
    // Premium hat 0 and common hat 0 are free, while common hat 3 asks for a video. The first pair
    // shares an index, so the type must be respected too.
    for (const auto [type, index, needsVideo] :
         {Case{Type::Premium, 0, false}, Case{Type::Common, 0, false}, Case{Type::Common, 3, true}}) {
        // Each round starts with common hat 1 on, which is none of the hats offered, so there is
        // always an old hat to be taken off.
        shop->SetSkinEquipped(Type::Common, 1);
        journal.Take();
        ShowHat(type, index);
        EXPECT_EQ(journal.Take(), Texts{"skin popup"});
        EXPECT_EQ(shop->GetItemState(type, index), State::Unlocked);
        EXPECT_TRUE(stage->GetEntity().IsActiveSelf());
        EXPECT_TRUE(stage->SkinCamera().IsOn());
        Ui::Button& wear = *popupView->CtaButtons().GetEntity().Find("Wear")->Get<Ui::Button>();
        EXPECT_EQ(popupView->CtaButtons().IsAdsAvailable(), needsVideo) << index;

        TapOn(wear.GetEntity());
        RunFrames(1);
        if (needsVideo) {
            // The tap alone must change nothing: the hat is put on only after the host reports the
            // video as watched.
            EXPECT_EQ(shop->GetItemState(type, index), State::Unlocked) << "not before the video";
            ASSERT_TRUE(host->Shown().contains("skin_mfzs"));
            host->Finish("skin_mfzs", true);
            RunFrames(2);
        }
        EXPECT_EQ(shop->GetItemState(type, index), State::Equipped);
        EXPECT_EQ(shop->GetItemState(Type::Common, 1), State::Bought) << "the old hat is taken off";
        // Both ways end in the same three events. The video adds a click in front of them, and the
        // free hats give no click at all.
        const Texts worn{"skin changed", "skin unlocked", "flash"};
        Texts expected = needsVideo ? Texts{"click"} : Texts{};
        expected.insert(expected.end(), worn.begin(), worn.end());
        EXPECT_EQ(journal.Take(), expected);
        // The popup takes a moment to close. The stage and its camera must go with it, or the
        // camera would go on filming a hat that nobody sees.
        RunSeconds(0.5f);
        EXPECT_FALSE(popupView->GetEntity().IsActiveSelf());
        EXPECT_FALSE(stage->GetEntity().IsActiveSelf());
        EXPECT_FALSE(stage->SkinCamera().IsOn());
        EXPECT_EQ(StoredShop().ActiveSkin, index);
        // The index alone is not enough, because common and premium hats both have a 0; the type
        // is saved beside it.
        EXPECT_EQ(StoredShop().ActiveSkinType, type);
    }
    TakeWarnings();
}

TEST_F(HatShop, ACancelledHatFromAnOldSaveStaysUnlockedForTheShop)
{
    // An older save: common hat 3 still locked and its progress complete.
    SkinShopModel old;
    old.Initialize(12, 6, 1, 6);
    old.ItemStates[3] = State::Locked;
    old.UnlockedSkins = 3;
    old.UnlockProgress = 1.00003f;
    // Written to the store before Start, so that the game reads it like any save it finds.
    old.SavePlayerState();
    Start();
    Load(0);
    EXPECT_EQ(shop->GetItemState(Type::Common, 3), State::Locked);
    ShowHat(Type::Common, 3);
    // The cancel button is not there from the start, so the test waits for it and stops if it
    // never comes.
    ASSERT_TRUE(RunUntil([this] { return popupView->CancelButton().GetEntity().IsActiveInHierarchy(); }))
        << "the cancel button comes after a while";
    RunSeconds(0.5f);
    journal.Take();
    TapOn(popupView->CancelButton().GetEntity());
    // Declining unlocks the hat without wearing it: there is no "skin changed", and the active
    // skin stays at -1.
    EXPECT_EQ(journal.Take(), (Texts{"skin unlocked", "flash", "click"}));
    EXPECT_EQ(StoredShop().ItemStates.at(3), State::Unlocked);
    EXPECT_EQ(shop->ActiveSkin, -1);
    TakeWarnings();
}

TEST_F(HatShop, AHatThatTheCatalogueLacksIsDeclined)
{
    Start();
    Load(0);
    // Indexes begin at 0, so the count itself is the first one that does not exist: with 12 hats
    // the last is 11. The asynchronous form is used because its result tells whether the popup was
    // shown.
    const bool shown = context->Get<Services::IPopupsManager>()
                           .ShowPopupAsync(PopupType::Skin, std::make_shared<Game::DataTypes::SkinPopupData>(
                                                                Type::Common, settings->TotalCommonSkins()))
                           .Result();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(popupView->GetEntity().IsActiveSelf());
    // The declined hat leaves exactly one warning, which is taken here.
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(HatShop, EveryTextOfTheShopIsInTheTable)
{
    Start();
    const auto& texts = context->Get<Configs::LocalizationSettings>();
    for (const char* id :
         {SkinShopPopupController::NotEnoughGemsTextID, SkinShopPopupController::FollowRewardTextID})
        EXPECT_TRUE(texts.GetLocalizedText(id).has_value()) << id;
    // The fixture's constructor has set the device to Chinese, so the table answers with the
    // Chinese text.
    EXPECT_EQ(texts.GetLocalizedText(SkinShopPopupController::FollowRewardTextID), "关注抖音免费领取");
}

} // namespace

/// The shop's pages, and its button, in each language at the three screen shapes: every label fits,
/// and the card, its buttons and the shop's button stay on the screen, clear of the banner's strip.
class HatShopLook : public HatShop {
protected:
    // Walks through both pages at each screen shape, then closes the shop and shoots its button.
    void ShootAll(SystemLanguage language, const std::string& tag);

    void Check(Vec2 screen, const std::string& name)
    {
        SetScreen(screen);
        Shoot(name);
        // The search starts at the root, not at the shop, so the labels of the HUD that show
        // around it have to fit as well.
        for (Ui::Text* text : root.FindAllInChildren<Ui::Text>(Search::ActiveOnly))
            EXPECT_TRUE(text->LastLayout().fits) << name << ": \"" << text->GetText() << "\" clips";
        // 160 canvas units turned into screen pixels, the unit of the rectangles below; a scale
        // factor of 0.5 would give 80.
        const float banner = 160 * canvas.ScaleFactor();
        for (const char* part :
             {"Panel/Card", "Panel/Card/EarnGems", "Panel/Card/Close", "Panel/Card/HatsTab"}) {
            const Rect rect = Ui::RectOf(*shopView->GetEntity().Find(part)).ScreenRect();
            // Y grows upward, so the banner limits the lower edge, min.y, and the screen's height
            // the upper one.
            EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= banner && rect.Max().x <= screen.x &&
                        rect.Max().y <= screen.y)
                << name << ": " << part;
        }
    }
};

void HatShopLook::ShootAll(SystemLanguage language, const std::string& tag)
{
    // Set before Start, which loads the texts, and in place of the Chinese that the fixture's
    // constructor chose.
    Device::Get().language = language;
    Start({"gold_mfzs"}, "desktop", {"Sunny", "Stripes"});
    Load(450);
    OpenShop();
    // Two hats are tapped so that the pictures and the checks do not cover tiles in their first
    // state only.
    TapTile(0);
    TapTile(1);
    TakeWarnings();
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        const std::string shape = fmt::format("{}x{}-{}", screen.x, screen.y, tag);
        Check(screen, "hat-shop-hats-" + shape);
        shopView->EggToggle().SetChecked(true);
        Check(screen, "hat-shop-eggs-" + shape);
        // Back to the hats, because the next shape begins with their page.
        shopView->HatToggle().SetChecked(true);
    }
    // With the shop out of the way the last picture shows its button. The screen is reset first,
    // as the loop ended at 1440x1920.
    shopView->HideShop(true);
    SetScreen({1080, 1920});
    Shoot("hat-shop-button-" + tag);
}

TEST_F(HatShopLook, BothPagesFitInChinese)
{
    ShootAll(SystemLanguage::Chinese, "zh");
}

TEST_F(HatShopLook, BothPagesFitInEnglish)
{
    ShootAll(SystemLanguage::English, "en");
}

TEST_F(HatShopLook, BothPagesFitInRussian)
{
    ShootAll(SystemLanguage::Russian, "ru");
}

/*
 * Drives the redeem popup, the code keypad and the success popup by sending events and tapping the
 * built canvas, then checks what the views show, which events went out and what was stored. A test
 * that needs the screen calls Start first, since views, context and host do not exist before it.
 * The fixture and the controllers share one model, one shop and one journal, so a test sets the
 * model or shop before the event that reads them. ChainLog writes each event it hears into the
 * journal, and Take hands over the notes and empties it, so a check covers only what happened
 * since the last Take.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/components/localized_text_view.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "game/services/storage_util.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/hud/hud_test.h"
#include "ui/popups/input_code_popup_controller.h"
#include "ui/popups/redeem_popup_controller.h"
#include "ui/popups/succ_redeem_popup_controller.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;
using Game::Features::SkinShop::SkinShopModel;
using ItemState = Game::Features::SkinShop::DataTypes::SkinShopItemState;

namespace {

/// Notes the events of the redeem chain, in order, by name and payload.
class ChainLog : public Corvix::Essence::Controller {
public:
    explicit ChainLog(Journal& journal) : _journal(journal)
    {
        // Only the first entry spells out std::pair: the list's element type is deduced from it,
        // and the other braces convert to that type. These five events are noted by name alone.
        for (const auto& [key, name] : {std::pair{&Events::ShowMiniVideo, "ShowMiniVideo"},
                                        {&Events::HideMiniVideo, "HideMiniVideo"},
                                        {&Events::CloseRedeemPopup, "CloseRedeemPopup"},
                                        {&Events::PopupInputCode, "PopupInputCode"},
                                        {&Events::ButtonClicked, "ButtonClicked"}})
            AddListener(*key, [this, name] { _journal.Note(name); });
        // The text goes into the note as well, so a test can tell one refusal of the keypad from
        // another.
        AddListener(Events::ShowMessage,
                    [this](const std::string& text) { _journal.Note("ShowMessage " + text); });
        AddListener(Events::UnlockEggs,
                    [this](int slot) { _journal.Note(fmt::format("UnlockEggs {}", slot)); });
        // The flag prints as a word, so a keypad opened with its own button ends in
        // "RedeemSuccPanel true".
        AddListener(Events::RedeemSuccPanel, [this](bool fromButton) {
            _journal.Note(fmt::format("RedeemSuccPanel {}", fromButton));
        });
    }

private:
    Journal& _journal;
};

/// The three popups of the redeem chain as the game scene builds them, with the shipped codes, a shop
/// of the shipped eggs and a stand-in host answering for the videos.
class RedeemChain : public CanvasTest {
protected:
    RedeemChain()
    {
        // The tests compare messages and egg names with their Chinese wording, so the language is
        // fixed here and changed only by the test that goes through the languages.
        texts.Initialize("");
        texts.SetLanguage(SystemLanguage::Chinese);
        // With the shipped settings this means five entries, of which entry 0 stands for no egg,
        // and six digits to a code.
        shop.Initialize(0, 0, static_cast<int>(settings.RedeemInfos.size()), settings.CodeNums);
    }

    // Builds the scene in the order the parts depend on each other: host, popups, then the context
    // that binds them. The argument lists the videos the host reports as ready; the default is the
    // one the video test finishes.
    void Start(std::vector<std::string> ready = {"fast_mfzs"})
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(ready);
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        // Installed before the context is built, so that the services bound there find this host
        // from their first call.
        Engine::Host::Install(host);

        Entity& popups = root.AddChild("Popups");
        Ui::RectOf(popups).Stretch();
        auto& popupsCanvas = popups.Add<Ui::Canvas>();
        // An overriding order lets this group sort by its own number and not by its place in the
        // hierarchy. The keypad is built straight under the root and stays outside the group.
        popupsCanvas.SetOverrideSorting(true);
        popupsCanvas.SetSortingOrder(10);
        GameScenes::BuildRedeemPopups(popups);
        GameScenes::BuildInputCodePopup(root);
        // The context sits on the root, above both the popups and the keypad, and comes after them
        // because BindFromHierarchy looks up views that must already be there.
        context = &root.Add<TestContext>([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(model);
            c.BindInstance(shop);
            c.BindInstance(settings);
            c.BindInstance(texts);
            c.Bind<Features::Infra::Services::RewardedVideoService>();
            c.BindFromHierarchy<RedeemPopupView>();
            c.BindFromHierarchy<InputCodePopupView>();
            c.BindFromHierarchy<SuccRedeemPopupView>();
            c.BindController<ChainLog>();
            c.BindController<Controllers::Canvas::RedeemPopupController>();
            c.BindController<Controllers::Canvas::InputCodePopupController>();
            c.BindController<Controllers::Canvas::SuccRedeemPopupController>();
        });
        RunFrames(2);
    }

    // Sends an event and lets 0.4 seconds pass, so that a popup it opens or closes has settled
    // before the next check or tap. The type_identity_t keeps the values out of the deduction: the
    // payload types come from the key alone and the arguments convert to them.
    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        // The namespace is spelled out because the plain name would find this member and hide the
        // helper.
        Testing::Send(*context, key, value...);
        RunSeconds(0.4f);
    }

    // Inactive objects count too, because a closed popup has to be found before it is first shown.
    // Start must have run, as the first match is taken without asking whether there is one.
    template <class T>
    T& View()
    {
        return *Scenes::FindAll<T>(Search::IncludeInactive).front();
    }
    // The path starts at the view's own entity and has to name an existing child.
    Entity& In(Component& view, const char* path) { return *view.GetEntity().Find(path); }
    // Taps the middle of the entity's rectangle on the screen, so it must be visible and uncovered
    // for the tap to reach it. The wait matches the one in Send.
    void TapOn(Entity& entity)
    {
        Tap(Ui::RectOf(entity).ScreenRect().Center());
        RunSeconds(0.4f);
    }
    // Presses one key per character, the character being the key's name: "12" taps Numbers/1 and
    // then Numbers/2. The keypad must be open, and each key press leaves a ButtonClicked in the
    // journal.
    void Type(const std::string& digits)
    {
        for (const char digit : digits)
            TapOn(In(View<InputCodePopupView>(), fmt::format("Content/Card/Numbers/{}", digit).c_str()));
    }
    // Joins the digits of the egg's code, so 4, 0, 7 would give "407". The result lines up place
    // by place with the popup's NumbersText.
    std::string Code(int egg)
    {
        std::string code;
        for (const int digit : settings.GetRedeemCodes(egg))
            code += std::to_string(digit);
        return code;
    }
    // Reads a fresh copy from storage on each call, so comparing it with the shop shows whether a
    // change was really saved.
    SkinShopModel Stored()
    {
        return *Services::StorageUtil::LoadData<SkinShopModel>(SkinShopModel::ShopStateKey);
    }
    // Tells the part's own switch only; a part of a hidden popup can still count as active.
    bool IsActive(Component& view, const char* path) { return In(view, path).IsActiveSelf(); }

    Journal journal;
    Models::GameModel model;
    SkinShopModel shop;
    // The same settings objects are bound into the context, so the expected codes and names come
    // from the data the controllers use.
    Configs::RedeemPopupSettings& settings = *Configs::LoadSettings<Configs::RedeemPopupSettings>();
    Configs::LocalizationSettings& texts = *Configs::LoadSettings<Configs::LocalizationSettings>();
    // Kept so that a test can end a running video through Finish.
    std::shared_ptr<::Host::StandInHost> host;
    TestContext* context = nullptr;
};

TEST_F(RedeemChain, TheShippedCodesAreSixDigitsEachWithANameInEveryLanguage)
{
    ASSERT_EQ(settings.CodeNums, 6);
    ASSERT_EQ(settings.RedeemInfos.size(), 5u) << "the no-egg entry and four eggs";
    // Entry 0 is the one without an egg, so the codes start at 1.
    for (int egg = 1; egg < 5; ++egg) {
        const std::string code = Code(egg);
        EXPECT_EQ(code.size(), 6u) << code;
        EXPECT_NE(code.front(), '0') << code;
        // Looking a code up must lead back to its own egg. If two eggs shared a code, one of them
        // would get the other's index and could not be redeemed.
        EXPECT_EQ(settings.GetCodeIndex(settings.RedeemInfos[static_cast<size_t>(egg)].RedeemCode), egg)
            << "codes differ";
        EXPECT_TRUE(settings.GetIcon(egg)) << egg;
        EXPECT_TRUE(settings.GetMaterial(egg).Load()) << egg;
        EXPECT_TRUE(texts.GetLocalizedText(settings.GetName(egg))) << settings.GetName(egg);
    }
}

TEST_F(RedeemChain, OneEggFromIdleShowsOneDigitOfALockedEggAndSavesTheProgress)
{
    Start();
    model.EggsCount = 1;
    Send(LevelEvents::Load);
    auto& popup = View<RedeemPopupView>();
    ASSERT_TRUE(popup.IsShown());
    // The controller picks the egg, so the test reads the choice from the shop. A value below 1
    // would mean the no-egg entry, or -1 for no reveal under way.
    const int egg = shop.UnlockingEggs;
    ASSERT_GE(egg, 1);
    const std::string shown = popup.NumbersText();
    // Six places less the one digit the egg paid for leaves five stars.
    EXPECT_EQ(std::ranges::count(shown, '*'), 5) << shown;
    // The index of the only open place. For "**7***" it is 2, and the 7 must then be the digit at
    // index 2 of the egg's code.
    const auto p =
        static_cast<size_t>(std::ranges::find_if(shown, [](char c) { return c != '*'; }) - shown.begin());
    EXPECT_EQ(shown[p], Code(egg)[p]);
    EXPECT_TRUE(IsActive(popup, "Card/RewardButton"));
    EXPECT_FALSE(IsActive(popup, "Card/RedeemButton"));
    EXPECT_TRUE(IsActive(popup, "Card/RewardTips"));
    EXPECT_FALSE(IsActive(popup, "Card/RedeemTips"));
    EXPECT_EQ(model.EggsCount, 0);
    EXPECT_EQ(journal.Take(), Texts{"HideMiniVideo"});
    // Both the egg and its open digits have to be stored, or a new session would start the reveal
    // again.
    EXPECT_EQ(Stored().UnlockingEggs, egg);
    EXPECT_EQ(Stored().UnlockRedeemNumbers, shop.UnlockRedeemNumbers);

    TapOn(In(popup, "Card/CloseButton"));
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(journal.Take(), (Texts{"ButtonClicked", "CloseRedeemPopup"}));

    // With no video ready, the next egg's digit shows without the video button; the same egg goes on.
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
    model.EggsCount = 1;
    Send(LevelEvents::Restart);
    // Two eggs in two showings have opened two of the six places, so four stars are left.
    EXPECT_EQ(std::ranges::count(popup.NumbersText(), '*'), 4) << popup.NumbersText();
    EXPECT_FALSE(IsActive(popup, "Card/RewardButton"));
    EXPECT_EQ(shop.UnlockingEggs, egg);
}

TEST_F(RedeemChain, TheLoadAfterTheLastDigitShowsTheWholeCodeOnceAndTheProgressStartsOver)
{
    Start();
    shop.UnlockingEggs = 2;
    shop.UnlockRedeemNumbers = settings.GetRedeemCodes(2);
    // A hidden digit is stored as -1, so here only the fourth place is still closed.
    shop.UnlockRedeemNumbers[3] = -1;
    // More eggs than hidden digits: the rest are used up.
    model.EggsCount = 3;
    Send(LevelEvents::Restart);
    auto& popup = View<RedeemPopupView>();
    EXPECT_EQ(popup.NumbersText(), Code(2));
    // The popup offers the redeem button only at a later showing that finds the code already
    // whole, which the second half of this test brings about.
    EXPECT_FALSE(IsActive(popup, "Card/RedeemButton"))
        << "the digit that completes the code still asks for more";
    EXPECT_TRUE(IsActive(popup, "Card/RewardButton"));
    EXPECT_EQ(model.EggsCount, 0);
    EXPECT_EQ(Stored().UnlockingEggs, 2);
    popup.Hide();

    model.EggsCount = 1;
    Send(LevelEvents::Load);
    EXPECT_EQ(popup.NumbersText(), Code(2));
    EXPECT_TRUE(IsActive(popup, "Card/RedeemButton"));
    EXPECT_TRUE(IsActive(popup, "Card/RedeemTips"));
    EXPECT_FALSE(IsActive(popup, "Card/RewardButton"));
    EXPECT_EQ(model.EggsCount, 1) << "a showing of the whole code takes no egg";
    // The stored progress is cleared as the whole code is shown, not when it is redeemed, so the
    // next showing begins a new reveal.
    EXPECT_EQ(Stored().UnlockingEggs, -1);
    // Round brackets matter: they make six entries of -1, where braces would make the two entries
    // 6 and -1.
    EXPECT_EQ(Stored().UnlockRedeemNumbers, std::vector<int>(6, -1));
    // Drops the notes of both showings, so that the next check sees the tap alone.
    journal.Take();

    TapOn(In(popup, "Card/RedeemButton"));
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(View<InputCodePopupView>().IsContentShown());
    EXPECT_EQ(journal.Take(), (Texts{"ButtonClicked", "PopupInputCode", "HideMiniVideo"}));
}

TEST_F(RedeemChain, NoEggClosesAtOnceAGemRushAsksForTheMiniVideoAndNoLockedEggStopsSilently)
{
    Start();
    // The model still holds no eggs here, so the chain ends at once and reports that it is closed.
    Send(LevelEvents::Load);
    EXPECT_EQ(journal.Take(), Texts{"CloseRedeemPopup"});
    model.LevelType = LevelType::GemRush;
    // Eggs are on hand this time, which shows that the level type alone turns the chain away.
    model.EggsCount = 2;
    Send(LevelEvents::Restart);
    EXPECT_EQ(journal.Take(), Texts{"ShowMiniVideo"});
    model.LevelType = LevelType::Regular;
    // With no locked egg left there is nothing to reveal. The load then sends no event at all, and
    // the two eggs are not spent.
    std::ranges::fill(shop.EggsStates, ItemState::Unlocked);
    Send(LevelEvents::Load);
    EXPECT_EQ(journal.Take(), Texts{});
    EXPECT_FALSE(View<RedeemPopupView>().IsShown());
    EXPECT_EQ(model.EggsCount, 2);
}

TEST_F(RedeemChain, AWatchedVideoShowsTheWholeCodeAndOneNotWatchedChangesNothing)
{
    Start();
    model.EggsCount = 1;
    Send(LevelEvents::Load);
    auto& popup = View<RedeemPopupView>();
    const int egg = shop.UnlockingEggs;
    // A copy, not a reference, so that a change in the shop would show up against it.
    const std::vector<int> before = shop.UnlockRedeemNumbers;
    journal.Take();

    TapOn(In(popup, "Card/RewardButton"));
    // The second argument says whether the video was watched to its end. False must leave the
    // digits and the popup as they were.
    host->Finish("fast_mfzs", false);
    RunFrames(2);
    EXPECT_EQ(shop.UnlockRedeemNumbers, before);
    EXPECT_EQ(journal.Take(), Texts{"ButtonClicked"});

    TapOn(In(popup, "Card/RewardButton"));
    host->Finish("fast_mfzs", true);
    RunSeconds(0.4f);
    EXPECT_EQ(popup.NumbersText(), Code(egg));
    EXPECT_TRUE(IsActive(popup, "Card/RedeemButton"));
    EXPECT_EQ(Stored().UnlockingEggs, -1) << "the reveal starts over";
}

TEST_F(RedeemChain, TheKeypadRefusesASeventhDigitAndWrongEmptyOrUsedCodes)
{
    Start();
    // The load makes the keypad's entity active, and PopupInputCode then opens the content inside
    // it. Both are needed before a key can be tapped.
    Send(LevelEvents::Loaded);
    Send(Events::PopupInputCode);
    auto& keypad = View<InputCodePopupView>();
    ASSERT_TRUE(keypad.IsContentShown());
    journal.Take();

    TapOn(In(keypad, "Content/Card/RedeemButton"));
    // The refusal stands alone: unlike the digit keys, this button sends no ButtonClicked for a
    // refused code.
    EXPECT_EQ(journal.Take(), Texts{"ShowMessage 请输入正确的兑换码"});
    Type("1234567");
    // The seventh press still clicks but is answered with a message and not added, so seven clicks
    // leave six digits.
    EXPECT_EQ(keypad.InputNumbers(), "123456");
    EXPECT_EQ(journal.Take(),
              (Texts{"ButtonClicked", "ButtonClicked", "ButtonClicked", "ButtonClicked", "ButtonClicked",
                     "ButtonClicked", "ButtonClicked", "ShowMessage 兑换码为6位数字"}));
    // The length is right now, but the digits belong to no egg, and the answer is the same as for
    // an empty entry.
    TapOn(In(keypad, "Content/Card/RedeemButton"));
    EXPECT_EQ(journal.Take(), Texts{"ShowMessage 请输入正确的兑换码"});
    TapOn(In(keypad, "Content/Card/ClearButton"));
    EXPECT_EQ(keypad.InputNumbers(), "");

    shop.EggsStates[3] = ItemState::Unlocked;
    journal.Take();
    Type(Code(3));
    TapOn(In(keypad, "Content/Card/RedeemButton"));
    // Only the last note counts, since six key presses come before it.
    EXPECT_EQ(journal.Take().back(), "ShowMessage 该兑换码已兑换");
    EXPECT_TRUE(keypad.IsContentShown()) << "a refused code leaves the keypad open";
}

TEST_F(RedeemChain, AnyLockedEggsCodeUnlocksItNamesItAndEndsTheChainItCameFrom)
{
    Start();
    // Egg 1 is under reveal while eggs 4 and 2 are redeemed, so a redeemed code must not disturb
    // the progress of another egg.
    shop.UnlockingEggs = 1;
    auto& keypad = View<InputCodePopupView>();
    auto& success = View<SuccRedeemPopupView>();
    // The last field names the event that claiming the reward must send, which depends on how the
    // keypad was opened.
    struct Case {
        int egg;
        bool fromButton;
        const char* name;
        const char* end;
    };
    for (const auto [egg, fromButton, name, end] :
         {Case{4, false, "神龙蛋", "CloseRedeemPopup"}, Case{2, true, "恐龙蛋", "ShowMiniVideo"}}) {
        Send(LevelEvents::Loaded);
        // The two ways in differ in one flag. The keypad passes it on in RedeemSuccPanel, and the
        // success popup uses it to end in ShowMiniVideo for the button or CloseRedeemPopup for the
        // chain.
        if (fromButton)
            TapOn(In(keypad, "InputCodeButton"));
        else
            Send(Events::PopupInputCode);
        journal.Take();
        Type(Code(egg));
        TapOn(In(keypad, "Content/Card/RedeemButton"));
        EXPECT_FALSE(keypad.IsContentShown());
        EXPECT_EQ(keypad.InputNumbers(), "");
        EXPECT_EQ(shop.EggsStates[static_cast<size_t>(egg)], ItemState::Unlocked);
        EXPECT_EQ(Stored().EggsStates[static_cast<size_t>(egg)], ItemState::Unlocked) << "kept at once";
        EXPECT_EQ(shop.UnlockingEggs, 1) << "the reveal goes on as it was";
        Texts heard = journal.Take();
        // Typing alone adds six clicks; they are taken out so that only the order of the unlock
        // and the success panel is compared.
        heard.erase(std::remove(heard.begin(), heard.end(), "ButtonClicked"), heard.end());
        EXPECT_EQ(heard,
                  (Texts{fmt::format("UnlockEggs {}", egg), fmt::format("RedeemSuccPanel {}", fromButton)}));
        ASSERT_TRUE(success.IsShown());
        EXPECT_EQ(success.Name(), name);

        TapOn(In(success, "Card/ClaimButton"));
        EXPECT_FALSE(success.IsShown());
        EXPECT_EQ(journal.Take(), (Texts{"ButtonClicked", end}));
    }
}

TEST_F(RedeemChain, TheHudButtonShowsBeforeARunOutsideGemRushAndItsKeypadClosesToTheMiniVideo)
{
    Start();
    auto& keypad = View<InputCodePopupView>();
    EXPECT_FALSE(keypad.GetEntity().IsActiveSelf());
    model.LevelType = LevelType::GemRush;
    Send(LevelEvents::Loaded);
    EXPECT_FALSE(keypad.GetEntity().IsActiveSelf());
    model.LevelType = LevelType::Regular;
    // A restart brings the button back as a load does, once the level is a regular one.
    Send(LevelEvents::Restart);
    EXPECT_TRUE(keypad.GetEntity().IsActiveSelf());
    journal.Take();

    TapOn(In(keypad, "InputCodeButton"));
    ASSERT_TRUE(keypad.IsContentShown());
    Type("12");
    TapOn(In(keypad, "Content/Card/CloseButton"));
    EXPECT_FALSE(keypad.IsContentShown());
    EXPECT_EQ(keypad.InputNumbers(), "");
    Texts heard = journal.Take();
    // The two typed digits have left clicks in front, so only the last two notes are compared. The
    // notes sit in a variable because both iterators must come from the same vector.
    EXPECT_EQ(std::vector(heard.end() - 2, heard.end()), (Texts{"ButtonClicked", "ShowMiniVideo"}));

    Send(LevelEvents::Started);
    EXPECT_FALSE(keypad.GetEntity().IsActiveSelf());
}

TEST_F(RedeemChain, EveryScreenOfTheChainFitsInEachLanguage)
{
    // The small screen is set before Start, so the scene is laid out for it from the beginning.
    SetScreen({540, 960});
    Start();
    Send(LevelEvents::Loaded);
    // Collected once for all languages, with the inactive ones, since most popups are closed at
    // this point.
    const auto labels = Scenes::FindAll<Game::Components::LocalizedTextView>(Search::IncludeInactive);
    const auto expectTidy = [this](const std::string& shot) {
        Shoot(shot);
        for (Ui::Text* text : Scenes::FindAll<Ui::Text>(Search::ActiveOnly))
            EXPECT_TRUE(text->LastLayout().fits) << shot << ": \"" << text->GetText() << "\" is cut";
    };
    for (const auto& [language, name] : {std::pair{SystemLanguage::Chinese, "zh"},
                                         {SystemLanguage::English, "en"},
                                         {SystemLanguage::Russian, "ru"}}) {
        texts.SetLanguage(language);
        // A label whose id has no text in the language shows the id itself, so it still takes part
        // in the fit check.
        for (Game::Components::LocalizedTextView* label : labels)
            label->SetText(texts.GetLocalizedText(label->Id()).value_or(label->Id()));
        // The round before redeemed egg 1. Unless it is locked again, its code would be refused as
        // used in the next language.
        std::ranges::fill(shop.EggsStates, ItemState::Locked);
        shop.RedeemSucc();
        model.EggsCount = 2;
        Send(LevelEvents::Load);
        expectTidy(fmt::format("redeem-{}", name));
        View<RedeemPopupView>().Hide();

        shop.UnlockingEggs = 1;
        // The code is set as already whole, so this showing has the redeem button that leads on to
        // the keypad.
        shop.UnlockRedeemNumbers = settings.GetRedeemCodes(1);
        model.EggsCount = 1;
        Send(LevelEvents::Restart);
        expectTidy(fmt::format("redeem-whole-{}", name));
        TapOn(In(View<RedeemPopupView>(), "Card/RedeemButton"));
        // Typed in two parts to capture a half-filled keypad: for a code 123456, first 1234, then
        // the picture, then 56.
        Type(Code(1).substr(0, 4));
        expectTidy(fmt::format("keypad-{}", name));
        Type(Code(1).substr(4));
        TapOn(In(View<InputCodePopupView>(), "Content/Card/RedeemButton"));
        ASSERT_TRUE(View<SuccRedeemPopupView>().IsShown());
        expectTidy(fmt::format("success-{}", name));
        TapOn(In(View<SuccRedeemPopupView>(), "Card/ClaimButton"));
    }
}

} // namespace

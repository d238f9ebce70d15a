/*
 * Opens the settings popup through a popup manager that knows no other popup, presses its buttons
 * and checks icons, model flags, stored values and calls to the host. Start builds host, scene and
 * context, Open shows the popup and waits until it takes input, and Press taps a button by name.
 * Listener writes each click or audio change into the journal with both flags as they stand at
 * that moment, which makes the order of event and switch testable. Tests that call Start more than
 * once first destroy the old context or restart, because the fixture's pointers follow the latest
 * Start.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/localization_settings.h"
#include "game/services/storage_util.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/settings_popup_controller.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Controllers::Popups;
using namespace Game::Views::Popups;
using namespace Testing;

namespace {

/// Notes the clicks and audio changes with the two flags as each is heard.
class Listener : public Corvix::Essence::Controller {
public:
    Listener(Journal& journal, Models::GameModel& model)
    {
        // A maker of listeners: it returns a closure for one event name. The closure refers to the
        // journal and the model themselves, so it stays valid after this constructor returns. The
        // flags are read when the event arrives, giving for example "click sound=off vibro=on".
        const auto note = [&journal, &model](const char* name) {
            return [&journal, &model, name] {
                journal.Note(fmt::format("{} sound={} vibro={}", name, model.IsSoundDisabled ? "off" : "on",
                                         model.IsVibroDisabled ? "off" : "on"));
            };
        };
        AddListener(Events::ButtonClicked, note("click"));
        AddListener(Events::ChangeAudioSet, note("audio"));
    }
};

/// The manager with the settings popup alone.
class SettingsOnly : public PopupsController {
protected:
    void OnInitialized() override { RegisterPopup<SettingsPopupController>(PopupType::Settings); }
};

/// A host whose activity has no debug flag to ask.
class HostWithoutFlag : public ::Host::StandInHost {
public:
    using StandInHost::StandInHost;

    HostValue CallStatic(const std::string& className, const std::string& method,
                         const HostArguments& arguments) override
    {
        if (className == ActivityClass)
            throw HostError("The host has no class " + className);
        return StandInHost::CallStatic(className, method, arguments);
    }
};

/// The game's settings popup as the scene builds it, with the popup manager, over a stand-in host.
class SettingsPopup : public CanvasTest {
protected:
    // The first flag is the host's answer about the debug dialog; the second chooses whether the
    // host can be asked at all.
    void Start(bool debugDialog = false, bool hasFlag = true)
    {
        ::Host::StandInAnswers answers;
        answers.debugDialog = debugDialog;
        host = hasFlag ? std::make_shared<::Host::StandInHost>(answers)
                       : std::make_shared<HostWithoutFlag>(answers);
        Engine::Host::Install(host);
        common->PolicyURL = "https://tolvane.example/privacy";
        Entity& popups = Entity::Create("Popups");
        popups.Add<Canvas>();
        ::GameScenes::BuildPopupObjects(popups);
        // The closing false puts off the context's start, so that the two settings can be added
        // before Initialize runs and the bound classes need them.
        context = &popups.Add<TestContext>(
            [this](TestContext& context) {
                context.BindInstance(journal);
                context.Bind<Models::GameModel>();
                context.BindController<Listener>();
                context.BindFromHierarchy<SettingsPopupView>();
                // Created together with the context and not at first use, because the stored
                // switches must reach the icons and the model before the popup is ever opened.
                context.BindController<SettingsPopupController>().NonLazy();
                context.Bind<Services::IPopupsManager, SettingsOnly>();
            },
            false);
        context->AddSettings(common);
        context->AddSettings(::GameScenes::LocalizedTexts());
        context->Initialize();
        RunFrames(1);
        // These three pointers refer to objects of the context and scene just built. Once the
        // context's entity is destroyed they must not be used until the next Start sets them
        // again.
        popups_ = &context->Get<Services::IPopupsManager>();
        model = &context->Get<Models::GameModel>();
        view = popups.FindInChildren<SettingsPopupView>();
    }

    /// The player state as the level loop loads it, a frame after the start.
    void LoadPlayerState()
    {
        // The model loads first and the event follows, so that listeners find the loaded flags
        // when they hear it.
        model->LoadPlayerState();
        context->DispatchEvent(Events::PlayerStateLoaded);
    }

    // The popup takes no input until its opening animation ends, so a press made sooner would be
    // lost. The journal is emptied last, leaving a test with the notes of its own presses. A
    // failed wait ends only this helper, not the calling test.
    void Open()
    {
        popups_->ShowPopup(PopupType::Settings);
        ASSERT_TRUE(RunUntil([this] { return view->CanvasGroup().interactable; }));
        journal.Take();
    }

    // Names are relative to the panel and may go deeper, as "SoundButton/Face/Enabled" does. The
    // expectation prints the name of a part that is not there.
    Entity& Part(const std::string& name) const
    {
        Entity* part = view->GetEntity().Find("Panel/" + name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    void Press(const std::string& button) { Tap(RectOf(Part(button)).ScreenRect().Center()); }

    /// "on" or "off", as the switch's icons show it.
    std::string Icons(const std::string& button) const
    {
        const bool on = Part(button + "/Face/Enabled").IsActiveSelf();
        const bool off = Part(button + "/Face/Disabled").IsActiveSelf();
        // If the two icons agree, both shown or both hidden, the answer is neither "on" nor "off",
        // and a comparison with either one fails.
        return on == off ? "both" : on ? "on" : "off";
    }

    // Looks for a line that begins with the given text. It takes the collected lines away as it
    // reads them, so the next call sees only what was logged after this one.
    bool HostSaid(const std::string& call)
    {
        const Texts infos = TakeInfos();
        return std::ranges::any_of(infos, [&](const std::string& line) { return line.starts_with(call); });
    }

    std::shared_ptr<::Host::StandInHost> host;
    // Shared with the context and not copied, so a test can change the policy address after the
    // start.
    std::shared_ptr<Configs::CommonSettings> common = std::make_shared<Configs::CommonSettings>();
    Journal journal;
    TestContext* context = nullptr;
    Services::IPopupsManager* popups_ = nullptr;
    Models::GameModel* model = nullptr;
    SettingsPopupView* view = nullptr;
};

TEST_F(SettingsPopup, TheStoredIntegersDecideUntilThePlayerStateLoads)
{
    // A missing integer or a 1 means on. A 0 means off, and so does any other number tried here:
    // the stored 2 gives "off".
    struct Case {
        std::optional<int> sound, vibro;
        const char *soundIcons, *vibroIcons;
    };
    for (auto [sound, vibro, soundIcons, vibroIcons] :
         {Case{{}, {}, "on", "on"}, {0, 1, "off", "on"}, {1, 0, "on", "off"}, {2, 0, "off", "off"}}) {
        Preferences::DeleteAll();
        // An absent value is left unwritten rather than stored as some default, so the case of a
        // first start is really tested.
        if (sound)
            Preferences::SetInt("SoundEnable", *sound);
        if (vibro)
            Preferences::SetInt("VibroEnable", *vibro);
        Start();
        EXPECT_EQ(Icons("SoundButton"), soundIcons) << sound.value_or(-1);
        EXPECT_EQ(Icons("VibroButton"), vibroIcons) << vibro.value_or(-1);
        EXPECT_EQ(model->IsSoundDisabled, std::string(soundIcons) == "off");
        EXPECT_EQ(model->IsVibroDisabled, std::string(vibroIcons) == "off");
        // The old scene must be gone before the next Start, or two settings popups would exist
        // side by side.
        context->GetEntity().Destroy();
        RunFrames(1);
    }

    // A saved player state has the last word, and the icons follow it.
    DataTypes::PlayerStateData saved;
    saved.IsSoundDisabled = true;
    Preferences::DeleteAll();
    Services::StorageUtil::SaveData(saved, DataTypes::PlayerStateData::PlayerStateKey);
    Start();
    // The integers were deleted, so the switch begins as on; only the load of the saved state
    // turns it off.
    EXPECT_EQ(Icons("SoundButton"), "on");
    LoadPlayerState();
    EXPECT_EQ(Icons("SoundButton"), "off");
    EXPECT_EQ(Icons("VibroButton"), "on");
}

TEST_F(SettingsPopup, SwitchingWritesTheIntegerTheStateAndTheAudioAndARestartKeepsIt)
{
    Start();
    // An older copy of the player state, as every level saves it.
    model->SavePlayerState();
    // Both flags are on in the saved state at this point. If a switch changed only its integer,
    // loading that state after the restart would undo it.
    Open();

    Press("SoundButton");
    // The click still sounds: it is heard before the switch.
    EXPECT_EQ(journal.Take(), (Texts{"click sound=on vibro=on", "audio sound=off vibro=on"}));
    EXPECT_EQ(Icons("SoundButton"), "off");
    // The vibration switch sends no audio event, so a single note is expected, and it already
    // carries the new flag.
    Press("VibroButton");
    // The click's pulse follows the new setting.
    EXPECT_EQ(journal.Take(), (Texts{"click sound=off vibro=off"}));
    EXPECT_EQ(Icons("VibroButton"), "off");
    // The fallback of -1 tells a missing value from a stored 0.
    EXPECT_EQ(Preferences::GetInt("SoundEnable", -1), 0);
    EXPECT_EQ(Preferences::GetInt("VibroEnable", -1), 0);

    // After this, what the model knows can come only from storage.
    Restart();
    Start();
    LoadPlayerState();
    EXPECT_TRUE(model->IsSoundDisabled) << "the saved state agrees with the switch";
    EXPECT_TRUE(model->IsVibroDisabled);
    EXPECT_EQ(Icons("SoundButton"), "off");

    Open();
    Press("SoundButton");
    Press("VibroButton");
    // Switching back on keeps the same order: the sound click is heard while sound is still off,
    // the vibration click when vibration is already on.
    EXPECT_EQ(journal.Take(),
              (Texts{"click sound=off vibro=off", "audio sound=on vibro=off", "click sound=on vibro=on"}));
    EXPECT_EQ(Preferences::GetInt("SoundEnable", -1), 1);
    EXPECT_EQ(Preferences::GetInt("VibroEnable", -1), 1);
    Restart();
    Start();
    LoadPlayerState();
    EXPECT_FALSE(model->IsSoundDisabled);
    EXPECT_FALSE(model->IsVibroDisabled);
}

TEST_F(SettingsPopup, PopsInOnGameTimeAndClosesWithTheCloseButton)
{
    Start();
    // Time runs at half speed. With a show time of 0.3, the first wait gives 0.15 seconds of game
    // time, and the second brings it to 0.35, just past the end.
    Time::SetScale(0.5f);
    popups_->ShowPopup(PopupType::Settings);
    const float showTime = view->ShowTime();
    RunSeconds(showTime);
    EXPECT_FALSE(view->CanvasGroup().interactable) << "half way in game time";
    EXPECT_LT(view->GetEntity().Find("Backdrop")->Get<Image>()->GetColor().a, 0.5f);
    RunSeconds(showTime + 0.1f);
    EXPECT_TRUE(view->CanvasGroup().interactable);
    EXPECT_FLOAT_EQ(view->GetEntity().Find("Backdrop")->Get<Image>()->GetColor().a,
                    BasePopupView::BackdropColor.a);
    EXPECT_EQ(view->GetEntity().Find("Panel")->LocalScale().x, 1);
    EXPECT_FALSE(Part("RestoreButton").IsActiveSelf());
    // The scale is global, so it is set back before the closing animation is timed and before
    // other tests run.
    Time::SetScale(1);
    journal.Take();

    // The popup is already open here; the task returned must still complete when it closes.
    Services::PopupCloseTask task = popups_->ShowPopupAsync(PopupType::Settings);
    Press("CloseButton");
    EXPECT_EQ(journal.Take(), Texts{"click sound=on vibro=on"});
    ASSERT_TRUE(RunUntil([this] { return !view->GetEntity().IsActiveSelf(); }));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

TEST_F(SettingsPopup, TheRestoreButtonShowsOnlyOnIosOutsideTheRegionalEdition)
{
    // The flags are static and outlive the test, so their values are kept here and put back at the
    // end.
    const bool chinese = DataTypes::GameFlags::IsChineseVersion;
    const bool android = DataTypes::GameFlags::IsAndroid;
    const bool ios = DataTypes::GameFlags::IsIOS;
    Start();
    struct Case {
        bool isChinese, isIos, shown;
    };
    // The four combinations of edition and platform; the button shows in just one of them.
    for (auto [isChinese, isIos, shown] :
         {Case{true, false, false}, {false, false, false}, {true, true, false}, {false, true, true}}) {
        DataTypes::GameFlags::IsChineseVersion = isChinese;
        DataTypes::GameFlags::IsIOS = isIos;
        DataTypes::GameFlags::IsAndroid = !isIos;
        // Start has run only once, so the popup has to read the flags again at each opening. That
        // is why it is closed at the end of each round.
        Open();
        EXPECT_EQ(Part("RestoreButton").IsActiveSelf(), shown) << isChinese << isIos;
        if (shown) {
            Press("RestoreButton");
            EXPECT_EQ(journal.Take(), Texts{"click sound=on vibro=on"});
        }
        Press("CloseButton");
        ASSERT_TRUE(RunUntil([this] { return !view->GetEntity().IsActiveSelf(); }));
    }
    DataTypes::GameFlags::IsChineseVersion = chinese;
    DataTypes::GameFlags::IsAndroid = android;
    DataTypes::GameFlags::IsIOS = ios;
}

TEST_F(SettingsPopup, EightQuickPressesOpenTheHostsDebugDialog)
{
    Start(true);
    Open();
    EXPECT_TRUE(view->IsDebugArmed());
    for (int i = 0; i < 7; ++i) {
        Press("DebugButton");
        // Seven presses take 3.5 seconds together, yet the count holds: the limit applies to the
        // gap between presses, not to the whole series.
        RunSeconds(0.5f);
    }
    EXPECT_EQ(view->DebugClickTimes(), 7);
    // A pause of more than a second of game time starts the count again.
    RunSeconds(1.1f);
    EXPECT_EQ(view->DebugClickTimes(), 0);
    Press("DebugButton");
    EXPECT_EQ(view->DebugClickTimes(), 1);
    // Clears earlier host lines, so that the checks below see only the new presses.
    TakeInfos();
    // One press is already counted, so these seven bring it to eight. The check ahead of each
    // press shows that the dialog stays closed at counts 1 to 7.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(HostSaid("host: ScreenDebugDialog")) << i;
        Press("DebugButton");
    }
    EXPECT_TRUE(HostSaid("host: ScreenDebugDialog"));
    // Opening the dialog uses up the count, so the next time takes eight presses again.
    EXPECT_EQ(view->DebugClickTimes(), 0);

    // Showing the popup again starts afresh.
    for (int i = 0; i < 3; ++i)
        Press("DebugButton");
    Press("CloseButton");
    ASSERT_TRUE(RunUntil([this] { return !view->GetEntity().IsActiveSelf(); }));
    Open();
    EXPECT_EQ(view->DebugClickTimes(), 0);
}

TEST_F(SettingsPopup, WithoutTheHostsFlagTheDebugButtonIsDead)
{
    // Both cases leave the button unarmed. A host that answers no is a normal answer, while a host
    // that cannot be asked must log one error.
    struct Case {
        bool hasFlag;
        size_t errors;
    };
    for (auto [hasFlag, errors] : {Case{true, 0}, {false, 1}}) {
        Start(false, hasFlag);
        Open();
        EXPECT_EQ(TakeErrors().size(), errors) << hasFlag;
        EXPECT_FALSE(view->IsDebugArmed());
        // Nine presses are more than the eight that would open the dialog, and not even the count
        // may move.
        for (int i = 0; i < 9; ++i)
            Press("DebugButton");
        EXPECT_EQ(view->DebugClickTimes(), 0);
        EXPECT_FALSE(HostSaid("host: ScreenDebugDialog"));
        context->GetEntity().Destroy();
        RunFrames(1);
    }
}

TEST_F(SettingsPopup, ThePolicyOpensOnlyAsAWebAddressAndThePublishersPagesInTheHost)
{
    Texts opened;
    // The browser is replaced by a collector that refers to the local list, so it has to be
    // removed before the test returns.
    Device::Get().browser = [&opened](const std::string& url) { opened.push_back(url); };
    Start();
    Open();
    for (const char* url : {"https://tolvane.example/privacy", "http://tolvane.example/p",
                            "file:///etc/passwd", "javascript:alert(1)", "https://tolvane.example/a b", ""}) {
        // The address is read again at each press, so one open popup can go through the whole
        // list.
        common->PolicyURL = url;
        Press("GdprButton");
    }
    // Of the six addresses, the two web ones open. Another scheme, a space inside or an empty text
    // is refused with one warning each, which makes four.
    EXPECT_EQ(opened, (Texts{"https://tolvane.example/privacy", "http://tolvane.example/p"}));
    EXPECT_EQ(TakeWarnings().size(), 4u);
    EXPECT_EQ(journal.Take().size(), 6u) << "each press clicks";

    // These two pages go to the host and not to the browser, so they are looked up among what the
    // host shows.
    Press("PrivacyButton");
    EXPECT_TRUE(host->Shown().contains(::Host::StandInHost::PrivacyPage));
    Press("AgreementButton");
    EXPECT_TRUE(host->Shown().contains(::Host::StandInHost::AgreementPage));
    Device::Get().browser = nullptr;
}

} // namespace

namespace {

// Tries a usual, a very tall and a wide screen, building the scene anew for each so that no layout
// is carried over.
TEST_F(SettingsPopup, TheCardFitsEveryScreenAndItsButtonsKeepApartAndClearOfTheBanner)
{
    for (const Vec2& screen : {Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{1440, 1920}}) {
        const std::string name = fmt::format("{}x{}", screen.x, screen.y);
        SetScreen(screen);
        Start();
        Open();
        // The banner's height of 160 is in canvas units and is scaled to pixels to compare with
        // screen rectangles: at a factor of 0.5 it covers the lowest 80 pixels.
        const float banner = 160 * canvas.ScaleFactor();
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const char* button : {"CloseButton", "SoundButton", "VibroButton", "GdprButton", "PrivacyButton",
                                   "AgreementButton", "DebugButton"})
            buttons.emplace_back(button, RectOf(Part(button)).ScreenRect());
        for (const auto& [button, rect] : buttons) {
            // The lower edge is missing here because the banner check below is stricter.
            EXPECT_TRUE(rect.min.x >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y)
                << name << ": " << button << " leaves the screen";
            EXPECT_GE(rect.min.y, banner) << name << ": " << button << " meets the banner";
        }
        // Starting at i + 1 compares each pair once and no button with itself; seven buttons make
        // 21 pairs.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(buttons[i].second.Overlaps(buttons[j].second))
                    << name << ": " << buttons[i].first << " and " << buttons[j].first;
        Shoot("settings_popup_" + name);
        context->GetEntity().Destroy();
        RunFrames(1);
    }
}

} // namespace

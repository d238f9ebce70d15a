#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "platform/regional/channel_controller.h"
#include "platform/regional/count_down_timer.h"
#include "platform/regional/custom_toggle.h"
#include "platform/regional/multi_click_button.h"
#include "platform/regional/qv_debug_dialog.h"
#include "platform/regional/video_logo_config.h"
#include "support/canvas_test.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

class ChannelFeatures : public CanvasTest {
protected:
    // Without an argument the host gives its default answers. Each call replaces the host before
    // it, so a case in a loop never sees the answers of the last one.
    void Install(::Host::StandInAnswers answers = {})
    {
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(std::move(answers)));
    }

    /// A square that takes touches, in the middle of the screen.
    Entity& AddTarget(const std::string& name, Entity* parent = nullptr)
    {
        Entity& entity = AddPanel(name, parent);
        RectOf(entity).SetSizeDelta({200, 200});
        entity.Add<Image>();
        return entity;
    }

    // Hits whatever lies in the middle of the screen, where AddTarget() puts its squares. A test
    // that adds several of them can't choose between them this way.
    void TapCentre() { Tap(canvas.GetEntity().Get<RectTransform>()->ScreenRect().Center()); }

    /// The host calls logged since last asked, by method name.
    int HostCalls(const std::string& method)
    {
        // Takes the whole log, not only the matching lines, so a second call can't find a call to
        // another method that was made before the first.
        const Texts infos = TakeInfos();
        return static_cast<int>(std::ranges::count_if(
            infos, [&](const std::string& info) { return info.starts_with("host: " + method + "("); }));
    }
};

TEST_F(ChannelFeatures, AMultiClickButtonCountsQuickTapsOnly)
{
    Install();
    auto& button = AddTarget("Secret").Add<MultiClickButton>();
    int clicks = 0;
    button.Clicked.AddListener(&button, [&clicks] { ++clicks; });
    // The button gets one frame to start before it is tapped.
    RunFrames(1);

    // One tap short of the ten that make a click.
    for (int i = 0; i < 9; ++i)
        TapCentre();
    EXPECT_EQ(button.TapCount(), 9);
    RunSeconds(1.5f);
    // The late tap is not lost: it counts as the first of a new run, so the nine below bring it to
    // ten.
    TapCentre();
    EXPECT_EQ(button.TapCount(), 1) << "the pause started the count again";
    EXPECT_EQ(clicks, 0);

    for (int i = 0; i < 9; ++i)
        TapCentre();
    EXPECT_EQ(clicks, 1) << "the tenth quick tap clicks";
    EXPECT_EQ(button.TapCount(), 0);

    // The count runs on unscaled time, so a stopped game does not stretch the pause.
    Time::SetScale(0);
    // The taps span about 4.5 seconds, far more than the 1.5 second pause that reset the count
    // above, yet they all count. The limit therefore runs from the last tap and not from the
    // first.
    for (int i = 0; i < 10; ++i) {
        TapCentre();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(ChannelFeatures, TheHiddenDebugEntryAsksTheActivityAfterTenTaps)
{
    Install();
    Entity& entry = AddTarget("QV");
    entry.Add<MultiClickButton>();
    entry.Add<QVDebugDialog>();
    RunFrames(1);
    // Drops the lines logged during the start, so that only what the taps cause is counted.
    TakeInfos();
    for (int i = 0; i < 10; ++i)
        TapCentre();
    // Kept in a variable because taking the log empties it, and two checks need the same lines.
    const Texts infos = TakeInfos();
    EXPECT_EQ(std::ranges::count(infos, "Open QV"), 1);
    EXPECT_EQ(
        std::ranges::count_if(
            infos, [](const std::string& info) { return info.starts_with("host: screenDebugDialog("); }),
        1);

    // Without a host the call fails inside the bridge; the entry lets it be.
    Engine::Host::Install(nullptr);
    for (int i = 0; i < 10; ++i)
        TapCentre();
    // The line is still logged once: ten taps reach the entry as before, and only the call behind
    // it fails.
    EXPECT_EQ(std::ranges::count(TakeInfos(), "Open QV"), 1);
}

TEST_F(ChannelFeatures, EntriesShowAsTheChannelsConfigurationSays)
{
    struct Case {
        ChannelController::ChannelType type;
        bool moreGames;
        std::string feedback;
        bool shown;
    };
    using Type = ChannelController::ChannelType;
    // OppoCenter follows the more-games answer and ignores the feedback text; VivoFeedBack does
    // the reverse. VivoWindow shows in either case, here with no feedback at all.
    for (const Case& c : {Case{Type::OppoCenter, true, "", true},
                          {Type::OppoCenter, false, "qq 123", false},
                          {Type::VivoFeedBack, false, "qq 123", true},
                          {Type::VivoFeedBack, true, "", false},
                          {Type::VivoWindow, false, "", true}}) {
        ::Host::StandInAnswers answers;
        answers.moreGames = c.moreGames;
        // An empty text leaves the key out of the configuration, so these cases test a missing
        // entry and not an empty one.
        if (!c.feedback.empty())
            answers.configuration[ChannelController::FeedbackKey] = c.feedback;
        Install(std::move(answers));
        Entity& window = AddPanel("FeedbackWindow");
        Entity& entry = AddTarget("Entry");
        // Starts with a text of its own, so the check below can see that it was replaced, even by
        // an empty one.
        Text& info = AddPanel("Info", &window).Add<Text>("scene text");
        entry.Add<ChannelController>({.channelType = c.type, .feedBackWindow = &window, .txtInfo = &info});
        RunFrames(2);
        EXPECT_EQ(entry.IsActiveSelf(), c.shown) << static_cast<int>(c.type) << " " << c.feedback;
        // AddTarget() adds only an image, so a button found here came from the controller. It is
        // expected even on entries that are hidden.
        EXPECT_NE(entry.Get<Button>(), nullptr) << "a button was added";
        if (c.type == Type::VivoWindow)
            EXPECT_EQ(info.GetText(), c.feedback);
        // Both panels are removed before the next case, which adds new ones under the same names.
        entry.DestroyNow();
        window.DestroyNow();
    }
}

TEST_F(ChannelFeatures, ClicksOpenMoreGamesOrTheFeedbackWindow)
{
    ::Host::StandInAnswers answers;
    answers.moreGames = true;
    answers.configuration[ChannelController::FeedbackKey] = "qq 123";
    Install(std::move(answers));
    Entity& window = AddPanel("FeedbackWindow");
    // Closed at first, so that the click on Open has something to change.
    window.SetActive(false);
    auto& more =
        AddTarget("More").Add<ChannelController>({.channelType = ChannelController::ChannelType::OppoCenter});
    auto& open = AddTarget("Open").Add<ChannelController>(
        {.channelType = ChannelController::ChannelType::VivoFeedBack, .feedBackWindow = &window});
    auto& close = AddTarget("Close", &window)
                      .Add<ChannelController>({.channelType = ChannelController::ChannelType::VivoWindow,
                                               .feedBackWindow = &window});
    RunFrames(2);
    TakeInfos();

    // The buttons are invoked directly, since all the targets share the middle of the screen and a
    // tap could not single one out.
    more.GetEntity().Get<Button>()->Clicked.Invoke();
    EXPECT_EQ(HostCalls("openMoreGame"), 1);
    open.GetEntity().Get<Button>()->Clicked.Invoke();
    EXPECT_TRUE(window.IsActiveSelf());
    // Close sits inside the window that was hidden until now. These frames let it start, which has
    // to happen before its button is used.
    RunFrames(2);
    close.GetEntity().Get<Button>()->Clicked.Invoke();
    EXPECT_FALSE(window.IsActiveSelf());
}

TEST_F(ChannelFeatures, TheVideoMarkFollowsTheSwitchEachTimeItsButtonShows)
{
    struct Case {
        const char* vlogo;
        bool set;
        bool shown;
    };
    // Only "0" hides the mark. "1", an empty value and a switch that is not set at all leave it
    // showing.
    for (const Case& c : {Case{"0", true, false}, {"1", true, true}, {"", true, true}, {"", false, true}}) {
        for (const bool delay : {false, true}) {
            ::Host::StandInAnswers answers;
            if (c.set)
                answers.switches[VideoLogoConfig::SwitchKey] = c.vlogo;
            Install(std::move(answers));
            Entity& button = AddPanel("Watch");
            Entity& logo = AddPanel("Video", &button);
            button.SetActive(false);
            // Added while the button is inactive, so the component first acts when the button is
            // shown below.
            button.Add<VideoLogoConfig>({.logo = &logo, .delay = delay});
            // The second round proves that the switch is applied at each showing and not just the
            // first time.
            for (int showing = 0; showing < 2; ++showing) {
                // Set to the opposite of what is expected, so the check passes only if the
                // component itself changed it.
                logo.SetActive(!c.shown);
                button.SetActive(true);
                // Two frames cover both settings of delay, so one check serves for the two.
                RunFrames(2);
                EXPECT_EQ(logo.IsActiveSelf(), c.shown)
                    << "vlogo \"" << c.vlogo << "\", delay " << delay << ", showing " << showing;
                button.SetActive(false);
            }
            button.DestroyNow();
        }
    }
}

TEST_F(ChannelFeatures, ACountdownReadsWholeMinutesAndSeconds)
{
    Text& text = AddPanel("Timer").Add<Text>("");
    // The timer is given the text it writes to. SetTime() fills it at once, so no frames are run
    // here.
    auto& timer = text.GetEntity().Add<Utils::CountDownTimer>({._timeText = text});
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut off and not rounded: 59.99 stays at 00:59. Minutes don't roll over into
    // hours, so 6039.5 is 100 * 60 + 39 and reads 100:39, with a third digit. Below zero the
    // display stays at 00:00.
    for (const Case& c : {Case{59.99f, "00:59"},
                          {75.9f, "01:15"},
                          {3600, "60:00"},
                          {0, "00:00"},
                          {-3, "00:00"},
                          {6039.5f, "100:39"}}) {
        timer.SetTime(c.seconds);
        EXPECT_EQ(text.GetText(), c.shown) << c.seconds;
    }
}

TEST_F(ChannelFeatures, ACustomToggleSwapsItsSpritesFromItsStart)
{
    Install();
    Entity& entity = AddTarget("Sound");
    Image& label = AddPanel("Label", &entity).Add<Image>();
    // The four sprites are empty and differ only as objects; the checks compare which one is set.
    auto on = std::make_shared<Sprite>();
    auto off = std::make_shared<Sprite>();
    auto onBg = std::make_shared<Sprite>();
    auto offBg = std::make_shared<Sprite>();
    // The label's image takes the first pair of sprites and the entity's own image takes the pair
    // for the background.
    auto& toggle = entity.Add<CustomToggle>({.lable = &label,
                                             .selectBg = entity.Get<Image>(),
                                             .selectSprite = on,
                                             .unselectSprite = off,
                                             .selectSpriteBg = onBg,
                                             .unselectSpriteBg = offBg});
    // The state does change here, before the first frame, but no sprite is set for it yet.
    toggle.SetChecked(true);
    EXPECT_EQ(label.GetSprite(), nullptr) << "not listening before its start";
    RunFrames(1);
    // The toggle was checked above, so the tap unchecks it and both images take their unselected
    // sprites.
    TapCentre();
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_EQ(label.GetSprite(), off);
    EXPECT_EQ(entity.Get<Image>()->GetSprite(), offBg);
    // A change from code goes the same way as a tap once the toggle has started.
    toggle.SetChecked(true);
    EXPECT_EQ(label.GetSprite(), on);
    EXPECT_EQ(entity.Get<Image>()->GetSprite(), onBg);
}

} // namespace

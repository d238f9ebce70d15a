/*
 * Plays scripted finger, mouse and key input into the input controllers, one step per frame, and
 * compares the events they send with expected lines of text. A listening controller and a fake
 * popup manager write to one journal, so the order between events and popups is kept too. Tests
 * set what they need on the shared settings, start a context with the controller under test, then
 * play their frames; starting and playing both empty the journal, so each check sees only its own
 * lines. The last test draws a real offscreen picture instead, to check the screenshots that the
 * keyboard saves.
 */
#include "engine/core/device.h"
#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/context/inputs/keyboard_controller.h"
#include "game/context/inputs/mouse_controller.h"
#include "game/context/inputs/swipe_controller.h"
#include "game/context/inputs/touch_controller.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "support/offscreen_test.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Controllers::Inputs;
using namespace Testing;
using Game::Configs::CommonSettings;
using Game::Models::GameModel;

namespace {

// Leaves z out. Whole floats print without a fraction, so a point at 100, 200 becomes "100,200",
// the form the expected lines use.
std::string Text(Vec3 point)
{
    return fmt::format("{},{}", point.x, point.y);
}

/// Notes every input event of the game, and the level jumps of the keyboard, as a line each.
class Heard : public Corvix::Essence::Controller {
public:
    // The listeners hold the journal by reference, so it has to outlive this controller.
    explicit Heard(Journal& journal)
    {
        // Copied into each listener below, since this local is gone once the constructor returns;
        // the copies still write to the one journal.
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(Events::TouchBegan, [note](Vec3 at) { note("began " + Text(at)); });
        AddListener(Events::TouchMoved, [note](const Game::DataTypes::TouchMoveData& move) {
            note("moved " + Text(move.Position) + " by " + Text(move.Delta));
        });
        AddListener(Events::TouchEnded, [note](Vec3 at) { note("ended " + Text(at)); });
        AddListener(Events::Swipe, [note](Direction direction) { note("swipe " + EnumName(direction)); });
        // Written as the key's number, so Escape reads "exit 27" in the cases below.
        AddListener(Events::ExitInputDown,
                    [note](Key key) { note(fmt::format("exit {}", static_cast<int>(key))); });
        AddListener(Events::HorisontalMove, [note](float amount) { note(fmt::format("steer {}", amount)); });
        AddListener(LevelEvents::Completed, [note] { note("completed"); });
        AddListener(LevelEvents::Restart, [note] { note("restart"); });
        AddListener(LevelEvents::Next, [note] { note("next"); });
        AddListener(Events::LevelFailed, [note](FailType why) { note("failed " + EnumName(why)); });
        AddListener(Events::FastCompleteLevel, [note] { note("fast complete"); });
        AddListener(Events::ScreenClicked, [note] { note("screen clicked"); });
        AddListener(Events::RageModeEnter, [note] { note("rage on"); });
        AddListener(Events::RageModeExit, [note] { note("rage off"); });
    }
};

/// Notes each popup asked for, with the failure a revive popup is given.
class Popups : public Game::Services::IPopupsManager {
public:
    explicit Popups(Journal& journal) : _journal(journal) {}

    // The other two ways to show a popup come through here, so a test reads the same line
    // whichever one a controller calls. Data that is null or of another type fails the cast and
    // leaves just the popup's type in the line.
    void ShowPopup(PopupType type, std::shared_ptr<const Game::DataTypes::BasePopupData> popupData) override
    {
        std::string line = "popup " + EnumName(type);
        if (const auto* revive = dynamic_cast<const Game::DataTypes::RevivePopupData*>(popupData.get()))
            line += " after " + EnumName(revive->FailType);
        _journal.Note(line);
    }
    Game::Services::PopupCloseTask
    ShowPopupAsync(PopupType type, std::shared_ptr<const Game::DataTypes::BasePopupData> popupData) override
    {
        ShowPopup(type, std::move(popupData));
        // Already complete, so a caller that waits for the popup to close has nothing to wait for.
        return Game::Services::PopupCloseTask::Completed(true);
    }
    Routine ShowPopupRoutine(PopupType type,
                             std::shared_ptr<const Game::DataTypes::BasePopupData> popupData) override
    {
        ShowPopup(type, std::move(popupData));
        // Nothing is called after the wait; the routine just gives the caller a frame to wait on.
        return CallAfter(NextFrame(), nullptr);
    }

private:
    Journal& _journal;
};

/// What the player does in one frame.
using Frame = std::function<void()>;

class Inputs : public FrameworkTest {
protected:
    // Set before a test body runs, so a test can still put its own distance here ahead of Start.
    // The swipe cases are built around 50.
    Inputs() { settings.MinSwipeDistance = 50; }

    // Binds the controllers in the order they are named, then the listener. Settings have to be
    // filled in before this call, while the model can still be changed afterwards, as the keyboard
    // test does for each case.
    template <class... Controllers>
    void Start()
    {
        StartContext([this](TestContext& context) {
            context.BindInstance(settings);
            context.BindInstance(model);
            context.BindInstance<Game::Services::IPopupsManager, Popups>(popups);
            (context.BindController<Controllers>(), ...);
            context.BindController<Heard>();
        });
        // Drops whatever was noted while the context started, so that the first Play returns
        // nothing but its own lines.
        journal.Take();
    }

    /// Each in a frame of its own, then what was heard.
    Texts Play(const std::vector<Frame>& frames)
    {
        // The input is fed before the frame runs, so the controllers meet it in that same frame.
        // An empty step is skipped because calling an empty std::function throws, but its frame
        // still runs.
        for (const Frame& frame : frames) {
            if (frame)
                frame();
            RunFrames(1);
        }
        // Taking also empties the journal, so no case inherits lines from the one before.
        return journal.Take();
    }

    CommonSettings settings;
    GameModel model;
    Popups popups{journal};
};

// Only builds the step: nothing reaches the input until Play calls it. Point and finger are
// captured by value, so the step can outlive the arguments it was made from.
Frame Down(Vec2 at, int finger = 0)
{
    return [=] { InputFeed::TouchDown(at, finger); };
}
Frame Move(Vec2 at, int finger = 0)
{
    return [=] { InputFeed::TouchMove(at, finger); };
}
Frame Up(Vec2 at, int finger = 0)
{
    return [=] { InputFeed::TouchUp(at, finger); };
}
Frame MouseDown(Vec2 at)
{
    return [=] {
        // The pointer moves first, so the press starts at the given point and not where the mouse
        // was left.
        InputFeed::MouseMove(at);
        InputFeed::KeyDown(Key::Mouse);
    };
}
Frame MouseTo(Vec2 at)
{
    return [=] { InputFeed::MouseMove(at); };
}
Frame MouseUp(Vec2 at)
{
    return [=] {
        // Moves and lets go within one frame. A release far from the press therefore has no frame
        // of dragging before it, which is what the flick checks use.
        InputFeed::MouseMove(at);
        InputFeed::KeyUp(Key::Mouse);
    };
}
Frame Press(std::initializer_list<char> keys)
{
    // The keys are copied to a vector because an initializer_list does not own its elements: its
    // array is gone by the time Play runs the step. They all go down in the same frame.
    return [keys = std::vector(keys)] {
        for (const char key : keys)
            InputFeed::KeyDown(Key(key));
    };
}
Frame Release(std::initializer_list<char> keys)
{
    return [keys = std::vector(keys)] {
        // All released in one frame, which lets a case check which key wins when several come up
        // together.
        for (const char key : keys)
            InputFeed::KeyUp(Key(key));
    };
}
// An empty step: a frame in which no new input comes and anything held stays held.
const Frame Still;

TEST_F(Inputs, TheFirstFingerTapsAndDragsAndTheBackKeyAsksToExit)
{
    Start<TouchController>();
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        Texts heard;
    };
    // In the drag, 100,200 to 130,190 gives a delta of 30,-10; the still frame gives no move, and
    // the last 10,5 of travel shows up only in the end point. A second finger that lands while the
    // first is down is ignored throughout, and does not disturb the first one's delta of 5,0. The
    // back key reports once on its press, not again while held.
    const Case cases[] = {
        {"a tap", {Down({100, 200}), Still, Up({100, 200})}, {"began 100,200", "ended 100,200"}},
        {"a drag's deltas",
         {Down({100, 200}), Move({130, 190}), Still, Move({160, 190}), Up({170, 195})},
         {"began 100,200", "moved 130,190 by 30,-10", "moved 160,190 by 30,0", "ended 170,195"}},
        {"a second finger",
         {Down({10, 20}), Down({300, 400}, 1), Move({310, 400}, 1), Up({300, 400}, 1), Move({15, 20}),
          Up({15, 20})},
         {"began 10,20", "moved 15,20 by 5,0", "ended 15,20"}},
        {"the back key",
         {[] { InputFeed::KeyDown(Key::Escape); }, Still, [] { InputFeed::KeyUp(Key::Escape); }},
         {"exit 27"}},
    };
    // One controller plays all the cases in turn, so each of them ends with its fingers and keys
    // up.
    for (const auto& [name, frames, heard] : cases)
        EXPECT_EQ(Play(frames), heard) << name;
}

TEST_F(Inputs, TheMouseMovesInEveryFrameOfAPressFromNoTravelInTheFirst)
{
    Start<MouseController>();
    // Unlike a finger, a held mouse reports a move even when it stays put: the press frame and the
    // still frame each give one by 0,0. The release frame gives only the end, without a move for
    // its last 5 units, and moves outside a press are silent.
    EXPECT_EQ(Play({MouseTo({50, 60}), MouseDown({100, 200}), MouseTo({120, 180}), Still, MouseUp({125, 180}),
                    MouseTo({200, 200})}),
              (Texts{"began 100,200", "moved 100,200 by 0,0", "moved 120,180 by 20,-20",
                     "moved 120,180 by 0,0", "ended 125,180"}));
}

TEST_F(Inputs, ASwipeGoesByTheLongerTravelOnceItIsLongEnough)
{
    Start<SwipeController>();
    struct Case {
        Vec2 travel;
        Texts heard;
    };
    // The longer axis alone is held against the minimum of 50, and 50 itself is enough. So 49,49
    // is no swipe although the straight line is about 69 long. Equal travel counts as vertical:
    // 60,60 goes Up, while -70,-60 goes Left because 70 is more than 60. Positive y is up.
    const Case cases[] = {
        {{60, 10}, {"swipe Right"}},
        {{-60, 10}, {"swipe Left"}},
        {{10, 60}, {"swipe Up"}},
        {{10, -60}, {"swipe Down"}},
        {{50, 0}, {"swipe Right"}},
        {{0, -50}, {"swipe Down"}},
        {{49, 49}, {}},
        {{-49, -49}, {}},
        {{60, 60}, {"swipe Up"}},
        {{-60, -60}, {"swipe Down"}},
        {{-70, -60}, {"swipe Left"}},
    };
    // Away from the origin, so that the travel has to be measured from the press: 49,49 from here
    // ends at 249,449, which would be a swipe if counted from 0,0.
    const Vec2 start(200, 400);
    for (const bool isAuthoringTool : {false, true}) {
        // Chooses mouse or fingers as the source. It changes after the controller has started, so
        // the controller has to look at it while running.
        Device::Get().isAuthoringTool = isAuthoringTool;
        for (const auto& [travel, heard] : cases) {
            const auto where =
                fmt::format("{} {},{}", isAuthoringTool ? "mouse" : "touch", travel.x, travel.y);
            // The release is at the far point as well, yet one line is expected: a press that has
            // already swiped does not swipe again as it ends.
            const Texts moved =
                isAuthoringTool ? Play({MouseDown(start), MouseTo(start + travel), MouseUp(start + travel)})
                                : Play({Down(start), Move(start + travel), Up(start + travel)});
            EXPECT_EQ(moved, heard) << where;
            // A flick that comes up far away swipes as it ends.
            const Texts flicked = isAuthoringTool ? Play({MouseDown(start), MouseUp(start + travel)})
                                                  : Play({Down(start), Up(start + travel)});
            EXPECT_EQ(flicked, heard) << where << " flicked";
        }
    }
}

TEST_F(Inputs, OnePressSwipesOnceAndANewPressAgain)
{
    Start<SwipeController>();
    // The first press swipes Right at 100,0 and then ignores both 200 up and 300 to the left until
    // it is released. The second is too short at 30 and swipes Up at 80.
    EXPECT_EQ(Play({Down({0, 0}), Move({100, 0}), Move({100, 200}), Move({-300, 200}), Up({-300, 200}),
                    Down({0, 0}), Move({0, 30}), Move({0, 80}), Up({0, 80})}),
              (Texts{"swipe Right", "swipe Up"}));
    // The mouse is not read on a device, nor the fingers in the authoring tool.
    EXPECT_EQ(Play({MouseDown({0, 0}), MouseTo({100, 0}), MouseUp({100, 0})}), Texts());
    // Switches the source on the same running controller; now the finger drag that would have
    // swiped before goes unheard.
    Device::Get().isAuthoringTool = true;
    EXPECT_EQ(Play({Down({0, 0}), Move({100, 0}), Up({100, 0})}), Texts());
}

TEST_F(Inputs, WithNoMinimumAPressThatHasNotMovedIsNoSwipe)
{
    // With a minimum of 0, even no travel is long enough by distance alone, so the still frames
    // check that a press without movement is ruled out separately. One unit to the right is then a
    // swipe.
    settings.MinSwipeDistance = 0;
    Start<SwipeController>();
    Device::Get().isAuthoringTool = true;
    EXPECT_EQ(Play({MouseDown({10, 10}), Still, Still, MouseTo({11, 10})}), Texts{"swipe Right"});
}

TEST_F(Inputs, TheKeyboardSteersSwipesAndJumpsAroundTheLevel)
{
    Start<KeyboardController>();
    struct Case {
        const char* name;
        HeroState heroState;
        std::vector<Frame> frames;
        Texts heard;
    };
    // Steering repeats in each frame the key is down, the press frame included and the release
    // frame not: A held for two frames gives two "steer -1". Each steering press also begins a
    // touch at 0,0. With both keys down A wins, and D takes over again when A is let go. In the
    // Attack state the same keys swipe instead. The letters that jump around the level act on
    // release, and when several come up together just one acts, here C.
    const Case cases[] = {
        {"escape", HeroState::Idle, {[] { InputFeed::KeyDown(Key::Escape); }, Still}, {"exit 27"}},
        {"A steers left while held",
         HeroState::Running,
         {Press({'a'}), Still, Release({'a'}), Still},
         {"began 0,0", "steer -1", "steer -1"}},
        {"D steers right", HeroState::Running, {Press({'d'}), Release({'d'})}, {"began 0,0", "steer 1"}},
        {"A and D together steer left",
         HeroState::Running,
         {Press({'d'}), Press({'a'}), Release({'a'}), Release({'d'})},
         {"began 0,0", "steer 1", "began 0,0", "steer -1", "steer 1"}},
        {"A and D swipe in the fighting stance",
         HeroState::Attack,
         {Press({'a'}), Release({'a'}), Press({'d'}), Release({'d'})},
         {"swipe Left", "swipe Right"}},
        {"C completes", HeroState::Idle, {Press({'c'}), Release({'c'})}, {"completed"}},
        {"Z opens the chest room", HeroState::Idle, {Press({'z'}), Release({'z'})}, {"popup ChestRoom"}},
        {"X the revive popup", HeroState::Idle, {Press({'x'}), Release({'x'})}, {"popup Revive after Boss"}},
        {"R restarts", HeroState::Idle, {Press({'r'}), Release({'r'})}, {"restart"}},
        {"Q loses to the boss", HeroState::Idle, {Press({'q'}), Release({'q'})}, {"failed Boss"}},
        {"F restarts and finishes",
         HeroState::Idle,
         {Press({'f'}), Release({'f'})},
         {"restart", "fast complete"}},
        {"W starts the run",
         HeroState::Idle,
         {Press({'w'}), Release({'w'})},
         {"screen clicked", "began 0,0"}},
        {"1 and 2 toggle rage",
         HeroState::Idle,
         {Press({'1', '2'}), Release({'1'}), Release({'2'})},
         {"rage on", "rage off"}},
        {"N goes on", HeroState::Idle, {Press({'n'}), Release({'n'})}, {"next"}},
        {"only the first release of the list acts",
         HeroState::Idle,
         {Press({'n', 'q', 'r', 'x', 'z', 'c'}), Release({'n', 'q', 'r', 'x', 'z', 'c'})},
         {"completed"}},
        {"a steering key lets go even when another acts",
         HeroState::Running,
         {Press({'a', 'c'}), Release({'a', 'c'}), Still},
         {"began 0,0", "steer -1", "completed"}},
        {"keys that act on release do nothing on the press", HeroState::Idle, {Press({'c', 'r', 'n'})}, {}},
    };
    for (const auto& [name, heroState, frames, heard] : cases) {
        // Written to the model after the context was started, so the controller has to read the
        // state from it as it runs.
        model.HeroState = heroState;
        EXPECT_EQ(Play(frames), heard) << name;
        // The last case leaves these keys down. Letting go makes them act, so the result is
        // dropped here and does not reach a later comparison.
        Play({Release({'c', 'r', 'n'})});
    }
}

TEST_F(Inputs, PPausesAndResumesTheClock)
{
    Start<KeyboardController>();
    // Starts from a scale that is neither 0 nor 1: the first P stops the clock, and the second
    // gives 1, not the 0.5 it had before the pause.
    Time::SetScale(0.5f);
    for (const float scale : {0.0f, 1.0f, 0.0f}) {
        Play({Press({'p'}), Release({'p'})});
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(Inputs, WithNoWindowF5SavesNothing)
{
    Start<KeyboardController>();
    // Only the press is fed, so the attempt to save comes from the key going down.
    Play({[] { InputFeed::KeyDown(Key::F5); }});
    EXPECT_EQ(TakeWarnings().size(), 1u);
    // A saved picture is reported as an info line, so none here means no save was announced.
    EXPECT_EQ(TakeInfos(), Texts());
}

/// A window to capture, and the keyboard's context.
class Screenshots : public OffscreenTest {
protected:
    GameModel model;
    // Kept above popups, which binds a reference to it: members are built in the order they are
    // declared and destroyed in reverse.
    Journal journal;
    Popups popups{journal};
};

TEST_F(Screenshots, AreNumberedFromOneAfterTheScreensSize)
{
    // Binds just what the keyboard needs, with no listener, since this test reads the log and the
    // saved files and not the events.
    Entity::Create("Context").Add<TestContext>(
        [&](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance<Game::Services::IPopupsManager, Popups>(popups);
            context.BindController<KeyboardController>();
        },
        true);
    Draw();
    // Clears the lines logged during the start and the first picture.
    TakeInfos();
    // Each shot needs a press and a release with a frame drawn after both; without the release,
    // the next KeyDown would not be a new press.
    for (int shot = 0; shot < 3; ++shot) {
        InputFeed::KeyDown(Key::F5);
        Draw();
        InputFeed::KeyUp(Key::F5);
        Draw();
    }
    const std::string third = "180x320_Tolvane_3.png";
    Texts infos = TakeInfos();
    // Drawing may log lines of its own, so only the controller's are compared.
    std::erase_if(infos, [](const std::string& line) { return !line.starts_with("[KeyboardController]"); });
    EXPECT_EQ(infos, (Texts{"[KeyboardController] 180x320_Tolvane_1.png saved.",
                            "[KeyboardController] 180x320_Tolvane_2.png saved.",
                            "[KeyboardController] " + third + " saved."}));
    EXPECT_TRUE(Files::Exists(dataFolder / third));
    // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends by itself at
    // P, which is no hex digit.
    EXPECT_TRUE(Files::Read(dataFolder / third).starts_with("\x89PNG"));
}

} // namespace

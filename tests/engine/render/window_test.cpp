/*
 * Feeds hand-made SDL events to an off-screen window and checks what the engine makes of them:
 * touches, keys, a new screen size, focus and pause notices, and the wish to quit. Pushing only
 * puts an event in the queue; a later Frame handles it, so the tests push, run a frame and then
 * look. The events carry the id of the window opened last.
 */
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

using namespace Engine;
using namespace Testing;

namespace {

// Writes down the notices as words in the order they arrive, so that a test can compare the whole
// sequence at once.
class FocusWatcher : public Component {
public:
    using Component::Component;
    std::vector<std::string> heard;

private:
    void FocusChanged(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
    void PauseChanged(bool isPaused) override { heard.push_back(isPaused ? "paused" : "resumed"); }
};

/// A window off screen, fed with the events that SDL would have from the system.
class WindowEvents : public EngineTest {
protected:
    WindowEvents()
    {
        // This must come before the window opens, as SDL picks its video driver when its video
        // part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Open(false);
    }

    void Open(bool passesAllKeys)
    {
        window.reset();
        window.emplace(WindowOptions{.size = {180, 320}, .passesAllKeys = passesAllKeys, .samples = 1});
        // Finds the window through the GL context that is current, which after the line above is
        // the new window's. The id is fetched at each opening, since events made later are
        // addressed with it.
        id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    }

    void Push(SDL_Event event)
    {
        // The queue takes a copy, so callers may pass an event that lives on their stack.
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    void Mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        // SDL_Event is a union, so just the member that belongs to the type is filled: a motion
        // carries the set of held buttons, a click the one button that changed.
        if (type == SDL_MOUSEMOTION) {
            event.motion = {
                .type = type, .windowID = id, .which = 0, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
        } else {
            event.button = {
                .type = type, .windowID = id, .which = 0, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }
        Push(event);
    }

    void KeyPress(SDL_Keycode key)
    {
        // Press and release get a frame each. After the call the last frame is that of the
        // release, which is why the tests ask for WentUp.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.key = {.type = type, .windowID = id, .keysym = {.sym = key}};
            Push(event);
            Frame();
        }
    }

    void WindowEvent(Uint8 what)
    {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .windowID = id, .event = what};
        Push(event);
    }

    void Frame() { window->Frame(*application, FrameTime); }

    std::optional<Window> window;
    Uint32 id = 0;
};

TEST_F(WindowEvents, TheMouseIsTheFingerInPixelsFromTheBottomLeft)
{
    EXPECT_EQ(Device::Get().screenSize, Vec2(180, 320));
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 0);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // SDL counts y down from the top, the engine up from the bottom, and a touch sits in the
    // middle of its pixel: (10, 20) in a window 320 high becomes (10.5, 299.5).
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10.5f, 320 - 20.5f));
    EXPECT_TRUE(Input::IsHeld(Key::Mouse));

    Mouse(SDL_MOUSEMOTION, 30, 20);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 0));

    Mouse(SDL_MOUSEBUTTONUP, 30, 20);
    Frame();
    // A lifted finger is still listed in the frame that ends it.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WentUp(Key::Mouse));
}

TEST_F(WindowEvents, TheScreenSizeFollowsTheWindow)
{
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 200);
    // The pushed event leaves its own size fields at zero, so 300 by 200 can't come from it.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    Frame();
    EXPECT_EQ(Device::Get().screenSize, Vec2(300, 200));
    EXPECT_EQ(window->GetRenderer().ReadScreen().Width(), 300);
}

TEST_F(WindowEvents, OnlyEscapeReachesTheGameUnlessEveryKeyIsPassed)
{
    KeyPress(SDLK_a);
    EXPECT_FALSE(Input::WentUp(Key('a')));
    KeyPress(SDLK_ESCAPE);
    EXPECT_TRUE(Input::WentUp(Key::Escape));

    Open(true);
    KeyPress(SDLK_a);
    EXPECT_TRUE(Input::WentUp(Key('a')));
    KeyPress(SDLK_F3);
    EXPECT_TRUE(Input::WentUp(Key::F3));
}

TEST_F(WindowEvents, FocusMinimizingAndClosingReachTheApplication)
{
    auto& watcher = Entity::Create("Watcher").Add<FocusWatcher>();
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Losing the focus lets go of the finger.
    std::vector<TouchPhase> phases;
    // The touches of three frames are gathered, so the test does not fix in which of them the
    // cancelling shows.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases, testing::Contains(TouchPhase::Canceled));
    EXPECT_FALSE(Input::IsHeld(Key::Mouse));
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // One frame handles all three events, and the watcher must hear them in the order they were
    // queued.
    Frame();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("no focus", "paused", "resumed", "focus"));

    EXPECT_FALSE(application->ShouldQuit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(application->ShouldQuit());
}

} // namespace

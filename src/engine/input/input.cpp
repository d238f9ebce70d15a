/*
 * Turns a queue of fed events into one steady picture of the input per frame. The InputFeed
 * functions just append; BeginFrame ages the previous state and applies events in order until one
 * would hide a change already made in this frame. That event and those behind it wait, which keeps
 * their order, and the Input functions read the result.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace Engine {
namespace {

struct Fed {
    enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, MouseMove, MouseWheel, ReleaseAll };

    Kind kind;
    /// A finger or a key.
    int which = 0;
    // A position, or for the wheel the notches in y.
    Vec2 value;
};

using Keys = std::bitset<256>;

struct State {
    std::vector<Fed> queue;
    std::vector<Touch> touches;
    Keys held;
    // The keys as they stood when the frame began; comparing with held shows what changed.
    Keys heldBefore;
    Vec2 mousePosition;
    float mouseWheel = 0;

    /// False when the change has to wait for the next frame.
    bool Apply(const Fed& fed);
    bool ApplyToTouch(const Fed& fed);
};

size_t Slot(Key key)
{
    // The remainder keeps the index inside the bitset: a code of 300 would share slot 44.
    return static_cast<size_t>(key) % Keys().size();
}

bool IsOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool State::Apply(const Fed& fed)
{
    const Keys changed = held ^ heldBefore;
    switch (fed.kind) {
    case Fed::KeyDown:
    case Fed::KeyUp:
        // A second change of the same key would restore its old state and hide the first. With a
        // press and a release queued together, this frame shows the press and the next one the
        // release.
        if (changed[fed.which])
            return false;
        held[fed.which] = fed.kind == Fed::KeyDown;
        return true;
    case Fed::MouseMove:
        // A click stays where it was made.
        if (changed[Slot(Key::Mouse)])
            return false;
        mousePosition = fed.value;
        return true;
    case Fed::MouseWheel: mouseWheel += fed.value.y; return true;
    case Fed::ReleaseAll:
        // Presses and touches that are new in this frame are shown before they are cancelled.
        if (changed.any() ||
            std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; }))
            return false;
        held.reset();
        for (Touch& touch : touches)
            if (!IsOver(touch))
                touch.phase = TouchPhase::Canceled;
        return true;
    default: return ApplyToTouch(fed);
    }
}

bool State::ApplyToTouch(const Fed& fed)
{
    const auto touch = std::ranges::find(touches, fed.which, &Touch::finger);
    // A move or an end for an unknown finger is used up without effect, so it does not block the
    // queue.
    if (touch == touches.end()) {
        if (fed.kind == Fed::TouchDown)
            touches.push_back({fed.which, fed.value});
        return true;
    }
    // A new touch shows as Began for a whole frame, and a finger that comes down again waits until
    // its ended touch has left the list.
    if (touch->phase == TouchPhase::Began || IsOver(*touch))
        return false;
    // Adds up the moves of one frame, and must come before position is overwritten: from x = 10 to
    // 14 and then 11 gives 4 - 3 = 1.
    touch->delta += fed.value - touch->position;
    touch->position = fed.value;
    if (fed.kind == Fed::TouchUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->delta != Vec2())
        touch->phase = TouchPhase::Moved;
    return true;
}

void Feed(const Fed& fed)
{
    PerRun<State>().queue.push_back(fed);
}

} // namespace

std::span<const Touch> Input::Touches()
{
    // A view of the live list, not to be kept past the next BeginFrame.
    return PerRun<State>().touches;
}
bool Input::IsHeld(Key key)
{
    return PerRun<State>().held[Slot(key)];
}
bool Input::WentDown(Key key)
{
    return IsHeld(key) && !PerRun<State>().heldBefore[Slot(key)];
}
bool Input::WentUp(Key key)
{
    return !IsHeld(key) && PerRun<State>().heldBefore[Slot(key)];
}
Vec2 Input::MousePosition()
{
    return PerRun<State>().mousePosition;
}
float Input::MouseWheel()
{
    return PerRun<State>().mouseWheel;
}

void InputFeed::TouchDown(Vec2 position, int finger)
{
    Feed({Fed::TouchDown, finger, position});
}
void InputFeed::TouchMove(Vec2 position, int finger)
{
    Feed({Fed::TouchMove, finger, position});
}
void InputFeed::TouchUp(Vec2 position, int finger)
{
    Feed({Fed::TouchUp, finger, position});
}
void InputFeed::KeyDown(Key key)
{
    Feed({Fed::KeyDown, static_cast<int>(Slot(key))});
}
void InputFeed::KeyUp(Key key)
{
    Feed({Fed::KeyUp, static_cast<int>(Slot(key))});
}
void InputFeed::MouseMove(Vec2 position)
{
    Feed({Fed::MouseMove, 0, position});
}
void InputFeed::MouseWheel(float notches)
{
    Feed({Fed::MouseWheel, 0, {0, notches}});
}
void InputFeed::ReleaseAll()
{
    Feed({Fed::ReleaseAll});
}

void InputFeed::BeginFrame()
{
    auto& state = PerRun<State>();
    // Must precede the events below, or WentDown and WentUp would see no change.
    state.heldBefore = state.held;
    state.mouseWheel = 0;
    // Touches that ended in the last frame have been shown once and go now.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    auto next = state.queue.begin();
    while (next != state.queue.end() && state.Apply(*next))
        ++next;
    // The events that were held back stay at the front for the next frame.
    state.queue.erase(state.queue.begin(), next);
}

} // namespace Engine

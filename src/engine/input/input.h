#pragma once

#include "engine/math/vectors.h"

#include <span>

namespace Engine {

/// A key that types a letter or a digit has that character's code: Key('a'), Key('1'), Key('[').
enum class Key {
    Escape = 27,
    Space = ' ',
    LeftArrow = 128,
    RightArrow,
    LeftControl,
    LeftCommand,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    /// The left mouse button, which goes down and up as a key does.
    Mouse,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. Positions are pixels from the screen's bottom left.
namespace Input {

/// The oldest first. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);

Vec2 MousePosition();
/// Notches turned in this frame, positive away from the player.
float MouseWheel();

} // namespace Input

/// Where input comes from: the window, a test or the automatic player. What is fed shows in the next
/// frame. A press and its release never share a frame, so that the quickest tap is seen.
namespace InputFeed {

void TouchDown(Vec2 position, int finger = 0);
void TouchMove(Vec2 position, int finger = 0);
void TouchUp(Vec2 position, int finger = 0);
void KeyDown(Key key);
void KeyUp(Key key);
void MouseMove(Vec2 position);
void MouseWheel(float notches);

/// Cancels every touch and lets every key go, as when the window loses the focus.
void ReleaseAll();

/// For the Application.
void BeginFrame();

} // namespace InputFeed
} // namespace Engine

#include "editor_drive.h"
#include "engine/input/input.h"

#include <array>

namespace InputFeed = Engine::InputFeed;
using Engine::Key;
using Engine::Vec2;

namespace EditorDrive {

namespace {

/// The keys that the editor and its play-tests answer, and a few that nothing does. Space and
/// Control come by themselves, less often.
constexpr std::array Keys{Key('x'), Key('z'), Key('c'),       Key('e'),        Key('g'),   Key('r'),
                          Key('k'), Key('l'), Key('1'),       Key('2'),        Key('3'),   Key('['),
                          Key(']'), Key('a'), Key('d'),       Key('q'),        Key('w'),   Key('f'),
                          Key('s'), Key('4'), Key::F1,        Key::F2,         Key::F3,    Key::F4,
                          Key::F5,  Key::F6,  Key::LeftArrow, Key::RightArrow, Key::Escape};

} // namespace

bool RandomHands::Act(const Autoplay::Sight& sight, Autoplay::Hands& hands)
{
    if (hands.IsBusy())
        return false;
    if (_dragFrames > 0) {
        // The button held across the window in steps, then let go.
        if (--_dragFrames == 0) {
            hands.Release();
            return true;
        }
        _dragAt = _dragAt + (_dragTo - _dragAt) * (1.0f / static_cast<float>(_dragFrames + 1));
        hands.Drag(_dragAt);
        return false;
    }
    if (_chordFrame > 0) {
        // Control down, S down and up, Control up: a save.
        if (_chordFrame++ == 1) {
            hands.PressKey(Key('s'));
            return false;
        }
        hands.LetGoKey(Key::LeftControl);
        _chordFrame = 0;
        return true;
    }
    if (_pause > 0) {
        --_pause;
        return false;
    }
    std::uniform_real_distribution<float> unit(0, 1);
    const Vec2 point{unit(_random) * sight.screenSize.x, unit(_random) * sight.screenSize.y};
    // A little time between one thing and the next, now and then none.
    _pause = std::uniform_int_distribution<int>(0, 6)(_random);
    const float roll = unit(_random);
    if (roll < 0.3f) {
        hands.Tap(point);
    } else if (roll < 0.45f) {
        // Whatever a popup or a panel shows, pressed as such.
        if (sight.buttons.empty())
            hands.Tap(point);
        else
            hands.TapButton(
                *sight.buttons[std::uniform_int_distribution<size_t>(0, sight.buttons.size() - 1)(_random)]);
    } else if (roll < 0.6f) {
        _dragAt = point;
        _dragTo = {unit(_random) * sight.screenSize.x, unit(_random) * sight.screenSize.y};
        _dragFrames = std::uniform_int_distribution<int>(2, 40)(_random);
        hands.Drag(_dragAt);
        return false;
    } else if (roll < 0.75f) {
        hands.Point(point);
        InputFeed::MouseWheel(static_cast<float>(std::uniform_int_distribution<int>(-4, 4)(_random)));
    } else if (roll < 0.95f) {
        hands.PressKey(Keys[std::uniform_int_distribution<size_t>(0, Keys.size() - 1)(_random)]);
    } else if (roll < 0.98f) {
        // A play-test begins or ends.
        hands.PressKey(Key::Space);
    } else {
        hands.HoldKey(Key::LeftControl);
        _chordFrame = 1;
        return false;
    }
    return true;
}

} // namespace EditorDrive

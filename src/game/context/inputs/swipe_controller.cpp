/*
 * Watches one pointer from its press and sends a swipe at the first sample that lies far enough
 * from the start. OnUpdate picks the mouse or the touch reader, and both feed the same pair: Begin
 * stores the start point, Test measures from it. Test clears _inProgress once it sends, so later
 * samples of that press are ignored until the next Begin.
 */
#include "game/context/inputs/swipe_controller.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "game/data/events.h"

#include <cmath>

namespace Game::Controllers::Inputs {

using Constants::Direction;
using Constants::Events;
using Engine::Key;
using Engine::TouchPhase;
namespace Input = Engine::Input;

void SwipeController::OnUpdate(float /*deltaTime*/)
{
    if (Engine::Device::Get().isAuthoringTool)
        ReadMouse();
    else
        ReadTouch();
}

void SwipeController::ReadMouse()
{
    if (Input::WentDown(Key::Mouse))
        Begin(Input::MousePosition());
    else if ((Input::IsHeld(Key::Mouse) || Input::WentUp(Key::Mouse)) && _inProgress)
        Test(Input::MousePosition());
}

void SwipeController::ReadTouch()
{
    const auto touches = Input::Touches();
    if (touches.empty())
        return;
    const Engine::Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began)
        Begin(touch.position);
    else if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) && _inProgress)
        Test(touch.position);
}

void SwipeController::Begin(Engine::Vec2 point)
{
    _startPoint = point;
    _inProgress = true;
}

void SwipeController::Test(Engine::Vec2 point)
{
    const float dx = std::abs(point.x - _startPoint.x);
    const float dy = std::abs(point.y - _startPoint.y);
    // With no minimum set, a press that has not moved at all is still no swipe.
    if ((dx < _settings.MinSwipeDistance && dy < _settings.MinSwipeDistance) || (dx == 0 && dy == 0))
        return;
    // From (100, 100) to (160, 20) with a minimum of 50, dx is 60 and dy is 80, so the vertical
    // axis wins and the lower y gives Down.
    const Direction direction = dx > dy ? (point.x > _startPoint.x ? Direction::Right : Direction::Left)
                                        : (point.y > _startPoint.y ? Direction::Up : Direction::Down);
    _inProgress = false;
    DispatchEvent(Events::Swipe, direction);
}

} // namespace Game::Controllers::Inputs

/*
 * Translates the phase of the front touch into at most one touch event a frame, keeping no state
 * of its own because the engine supplies the travel of a move. Escape is checked separately, so it
 * works with or without a finger down.
 */
#include "game/context/inputs/touch_controller.h"

#include "engine/input/input.h"
#include "game/data/events.h"

namespace Game::Controllers::Inputs {

using Constants::Events;
using DataTypes::TouchMoveData;
namespace Input = Engine::Input;
using Engine::TouchPhase;

void TouchController::OnUpdate(float /*deltaTime*/)
{
    if (const auto touches = Input::Touches(); !touches.empty()) {
        const Engine::Touch& touch = touches.front();
        const Engine::Vec3 position(touch.position, 0);
        switch (touch.phase) {
        case TouchPhase::Began: DispatchEvent(Events::TouchBegan, position); break;
        case TouchPhase::Moved:
            DispatchEvent(Events::TouchMoved, TouchMoveData(position, Engine::Vec3(touch.delta, 0)));
            break;
        case TouchPhase::Ended: DispatchEvent(Events::TouchEnded, position); break;
        // A resting finger sends nothing, whereas a held mouse button sends moves with zero
        // travel.
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
        }
    }
    if (Input::WentDown(Engine::Key::Escape))
        DispatchEvent(Events::ExitInputDown, Engine::Key::Escape);
}

} // namespace Game::Controllers::Inputs

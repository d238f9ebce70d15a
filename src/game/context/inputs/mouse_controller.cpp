/*
 * Follows the left button through a flag and the last position, from which each move event gets
 * its travel.
 */
#include "game/context/inputs/mouse_controller.h"

#include "engine/input/input.h"
#include "game/data/events.h"

namespace Game::Controllers::Inputs {

using Constants::Events;
namespace Input = Engine::Input;
using Engine::Key;

void MouseController::OnUpdate(float /*deltaTime*/)
{
    const Engine::Vec3 position(Input::MousePosition(), 0);
    if (Input::WentDown(Key::Mouse)) {
        _isMouseDown = true;
        // Starting from the press point gives the first move zero travel; otherwise it would span
        // the distance from where the previous drag ended.
        _lastMousePosition = position;
        DispatchEvent(Events::TouchBegan, position);
    } else if (Input::WentUp(Key::Mouse)) {
        _isMouseDown = false;
        DispatchEvent(Events::TouchEnded, position);
    }
    if (_isMouseDown) {
        DispatchEvent(Events::TouchMoved, {position, position - _lastMousePosition});
        _lastMousePosition = position;
    }
}

} // namespace Game::Controllers::Inputs

/*
 * Counts updates and, once enough scaled time has gathered, divides them by the real time since
 * the last sample. Availability is settled once, in the constructor; without it the view is never
 * shown from here and updates return at once.
 */
#include "ui/hud/fps_counter_controller.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "game/data/game_flags.h"

namespace Game::Controllers::Canvas {

using DataTypes::GameFlags;

FpsCounterController::FpsCounterController(Components::FpsCounterView& view)
    : _view(view), _isAvailable(GameFlags::IsDevVersion && !Engine::Device::Get().isAuthoringTool &&
                                !GameFlags::IsCreativeMode())
{
    if (_isAvailable) {
        _view.Show(true);
        _sampledAt = Engine::Time::RealNow();
    }
}

void FpsCounterController::OnUpdate(float deltaTime)
{
    if (!_isAvailable)
        return;
    _frames += 1;
    _timer += deltaTime;
    if (_timer < Frequency)
        return;
    const double now = Engine::Time::RealNow();
    const double seconds = now - _sampledAt;
    // 30 frames in 0.5 real seconds show 60. Slow motion stretches the sample but not the result,
    // since the divisor is real time. The test avoids a division by zero.
    _view.SetValue(seconds > 0 ? Engine::RoundToInt(static_cast<float>(_frames / seconds)) : 0);
    _timer = 0;
    _frames = 0;
    _sampledAt = now;
}

} // namespace Game::Controllers::Canvas

/*
 * Runs the tapping power between the start of the fight and the hero's fatality. Taps change only
 * the stored value; the next frame's update drains it or not and hands it to the model and the bar
 * through SetValue. Reset on load and restart brings everything back to 0.
 */
#include "ui/hud/power_bar_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Controllers::Hud {

using namespace Constants;

PowerBarController::PowerBarController(Views::Hud::PowerBarView& view, Models::GameModel& model,
                                       Configs::CommonSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &PowerBarController::Reset);
    AddListener(LevelEvents::Restart, &PowerBarController::Reset);
    AddListener(Events::StartFighting, [this] {
        _isActive = true;
        _view.Show(false);
    });
    AddListener(Events::TouchBegan, &PowerBarController::OnTouchBegan);
    // Power freezes at its last value here, while the bar stays on show until the fatality
    // completes.
    AddListener(Events::HeroFatality, [this] { _isActive = false; });
    AddListener(Events::InstantKill, &PowerBarController::OnInstantKill);
    AddListener(Events::BossFatality, [this] { _view.Hide(false); });
    AddListener(Events::HeroFatalityCompleted, [this] { _view.Hide(false); });
}

void PowerBarController::Reset()
{
    _isActive = false;
    _prevValue = 0;
    SetValue(0);
    _view.Hide(true);
}

void PowerBarController::OnTouchBegan()
{
    // The change away from _prevValue is what tells OnUpdate that a tap came, so that frame skips
    // the drain.
    if (_isActive)
        _value = std::clamp(_value + _settings.PowerIncreaseStep, 0.0f, 1.0f);
}

void PowerBarController::OnInstantKill()
{
    // With updates off nothing drains the full bar, so the power stays at 1 until the next reset.
    _isActive = false;
    _prevValue = 1;
    SetValue(1);
}

void PowerBarController::OnUpdate(float /*deltaTime*/)
{
    if (!_isActive)
        return;
    // No tap since the last frame: the power drains by a fixed amount each frame.
    if (_value == _prevValue)
        _value = std::clamp(_value - _settings.PowerDecreaseSpeed, 0.0f, 1.0f);
    SetValue(_value);
    // Taken after the drain on purpose. If it kept the value from before, the drain itself would
    // look like a tap on the next frame and the power would fall only every other frame.
    _prevValue = _value;
}

void PowerBarController::SetValue(float value)
{
    _value = value;
    _model.HeroPower = value;
    _view.SetPower(value);
}

} // namespace Game::Controllers::Hud

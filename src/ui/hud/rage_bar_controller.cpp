/*
 * Drives the rage meter through two values: a target that game events move in steps, and the
 * displayed progress that follows it frame by frame. A full target switches rage mode on, and from
 * then on the display shows the time left instead. Reset must run before a level starts, as it
 * works out the step sizes and whether the meter is available at all.
 */
#include "ui/hud/rage_bar_controller.h"

#include "engine/math/numbers.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

RageBarController::RageBarController(Views::Canvas::RageBarView& view, Models::GameModel& model,
                                     Configs::RageSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Restart, &RageBarController::Reset);
    AddListener(LevelEvents::Loaded, &RageBarController::Reset);
    AddListener(LevelEvents::Started, &RageBarController::OnStarted);
    AddListener(Events::ScaleIncreased, &RageBarController::Increase);
    AddListener(Events::GemCollected, [this] {
        if (_model.IsGemRushMode())
            Increase();
    });
    for (const auto* key : {&Events::ScaleDecreased, &Events::CollideObstacle, &Events::LavaDamage})
        AddListener(*key, &RageBarController::Decrease);
    for (const auto* key : {&Events::BossReached, &BigBossEvents::Reached, &Events::ChestReached})
        AddListener(*key, &RageBarController::OnTargetReached);
    AddListener(Events::LevelFailed, [this] { _view.Hide(false); });
    AddListener(Events::Revive, &RageBarController::OnRevive);
}

void RageBarController::Reset()
{
    _isRageAvailable = _settings.IsAvailable && _model.Level >= _settings.AvailableFromLevel;
    // With 26 mobs and a minimum of 10 the divisor is 16, so a growth adds 0.0625 and 16 of them
    // fill the meter. With a decrease multiplier of 2, each hurt takes 0.125.
    const float divisor = _model.IsGemRushMode()
                              ? _settings.GemsPercentForRage * static_cast<float>(_model.GemsInLevel)
                              : static_cast<float>(_model.MaxMobsInLevel - _settings.MinMobsForRageCollect);
    // A divisor of 0 makes the first growth fill the meter; the clamps keep it a number.
    _increaseStep = 1 / divisor;
    _decreaseStep = 1 / divisor * _settings.ProgressDecreaseStepMultiplier;
    _targetProgress = 0;
    _timer = 0;
    // Cleared without a RageModeExit event, unlike in StopRageMode.
    _model.IsRageMode = false;
    _view.Hide(true);
    _view.SetOffsetY(_model.IsGemRushMode() ? _settings.BarGemRushOffsetY : _settings.BarDefaultOffsetY);
    Display(0);
}

void RageBarController::Display(float progress)
{
    _currentProgress = progress;
    _view.SetColor(_settings.BarGradient.Evaluate(progress));
    _view.SetProgress(progress);
}

void RageBarController::Increase()
{
    if (!_isRageAvailable || _model.IsRageMode)
        return;
    _targetProgress = Engine::Clamp01(_targetProgress + _increaseStep);
    // The exact comparison works because the clamp turns any sum above 1 into 1.
    if (_targetProgress == 1) {
        // Set before the events go out, so a listener that reads the model already finds rage mode
        // on.
        _model.IsRageMode = true;
        DispatchEvent(Events::Flash);
        DispatchEvent(Events::RageModeEnter);
    }
}

void RageBarController::Decrease()
{
    if (_isRageAvailable && !_model.IsRageMode)
        _targetProgress = Engine::Clamp01(_targetProgress - _decreaseStep);
}

void RageBarController::OnUpdate(float deltaTime)
{
    if (!_isRageAvailable)
        return;
    // The timer follows the model's flag and not the meter, so rage mode switched on elsewhere is
    // counted down as well.
    if (_model.IsRageMode) {
        _timer += deltaTime;
        // After 1 s of a 4 s rage the bar stands at 0.75. A duration of 0 takes the fallback of 1,
        // which shows an empty bar.
        Display(1 - Engine::DivideOr(_timer, _settings.RageDuration, 1));
        if (_timer >= _settings.RageDuration)
            StopRageMode();
    } else if (_currentProgress != _targetProgress) {
        // With a share of 0.1 and a target of 0.5 the bar goes from 0 to 0.05, then to 0.095.
        Display(Engine::Lerp(_currentProgress, _targetProgress, _settings.ProgressLerpSpeed));
    }
}

// The zeroed target lets the bar ease down from wherever it stands when rage ends early, and the
// zeroed timer gives the next rage its full duration.
void RageBarController::StopRageMode()
{
    _model.IsRageMode = false;
    _targetProgress = 0;
    DispatchEvent(Events::RageModeExit);
    _timer = 0;
}

void RageBarController::OnStarted()
{
    if (DataTypes::GameFlags::IsCreativeMode() || !_isRageAvailable)
        _view.Hide(true);
    else
        _view.Show(false);
}

void RageBarController::OnTargetReached()
{
    // Availability is not asked here, so rage mode also ends on a level where the meter is off and
    // OnUpdate does not time it.
    if (_model.IsRageMode)
        StopRageMode();
    _view.Hide(false);
}

void RageBarController::OnRevive(FailType failType)
{
    // After a boss failure the bar stays hidden, as it was already put away when the boss was
    // reached.
    if (failType != FailType::Boss && failType != FailType::BigBoss &&
        !DataTypes::GameFlags::IsCreativeMode() && _isRageAvailable)
        _view.Show(false);
}

} // namespace Game::Controllers::Canvas

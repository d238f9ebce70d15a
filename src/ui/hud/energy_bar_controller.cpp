/*
 * Events set a target share and OnUpdate eases the shown value toward it while _isVisible is set.
 * UpdateTarget reads the hero's level from the model, so the model must hold the new level before
 * the event is raised. Show and Hide change the flag and the view together, while a wall smash
 * hides the view alone and so leaves the easing running. Reset takes everything back to 0 between
 * levels.
 */
#include "ui/hud/energy_bar_controller.h"

#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Controllers::Hud {

using namespace Constants;

EnergyBarController::EnergyBarController(Views::Hud::EnergyBarView& view, Models::GameModel& model,
                                         Configs::CommonSettings& settings)
    : _view(view), _model(model), _settings(settings),
      _hideEvents{&LevelEvents::Completed, &BigBossEvents::Reached, &Events::BossFatality,
                  &Events::BossReached, &Events::BossSwitchedToRagdoll}
{
    AddListener(LevelEvents::Restart, &EnergyBarController::Reset);
    AddListener(LevelEvents::Next, &EnergyBarController::Reset);
    AddListener(LevelEvents::Loaded, &EnergyBarController::Reset);
    AddListener(LevelEvents::Started, &EnergyBarController::OnStarted);
    AddListener(Events::LevelFailed, [this] { Hide(); });
    AddListener(Events::Revive, [this](FailType type) {
        // After any other kind of failure a revive does not bring the bar back.
        if (type == FailType::Wall || type == FailType::Obstacle)
            Show();
    });
    AddListener(Events::ScaleChanded, &EnergyBarController::UpdateTarget);
    AddListener(Events::WallBreak, &EnergyBarController::UpdateTarget);
    // The bar fades out, and goes on following the hero's growth unseen.
    AddListener(Events::WallSmash, [this] { _view.Hide(false); });
    AddListener(Events::FastCompleteLevel, [this] {
        UpdateTarget();
        Hide();
    });
    for (const Corvix::Essence::CorvixEvent<>* key : _hideEvents)
        AddListener(*key, &EnergyBarController::Hide);
}

void EnergyBarController::OnInitialized()
{
    Reset();
}

void EnergyBarController::OnDisabled()
{
    _view.Hide(true);
}

void EnergyBarController::Reset()
{
    _isVisible = false;
    _currentProgress = 0;
    _targetProgress = 0;
    // Reset clears this value in the model too, not just the bar's own state.
    _model.HeroPower = 0;
    _view.SetProgress(0);
    _view.Hide(true);
}

void EnergyBarController::OnStarted()
{
    // In these levels the bar stays hidden, as Reset left it, and the crown is not placed.
    if (_model.IsGemRushMode() || _model.LevelType == LevelType::Creative)
        return;
    Show();
    // Guards the division. A target level of 30 with a maximum of 40 puts the crown at 0.75.
    if (_model.HeroMaxLevel > 0)
        _view.SetCrownPosition(static_cast<float>(_model.HeroTargetLevel) /
                               static_cast<float>(_model.HeroMaxLevel));
}

void EnergyBarController::Show()
{
    _isVisible = true;
    _view.Show(false);
}

void EnergyBarController::Hide()
{
    _isVisible = false;
    _view.Hide(false);
}

// Changes the target only; OnUpdate moves the bar. Level 5 of 20 gives 0.25.
void EnergyBarController::UpdateTarget()
{
    // No level bound yet: nothing to measure the growth against.
    _targetProgress = _model.HeroMaxLevel > 0
                          ? static_cast<float>(_model.HeroLevel) / static_cast<float>(_model.HeroMaxLevel)
                          : 0.0f;
}

void EnergyBarController::OnUpdate(float /*deltaTime*/)
{
    // Once the shown value equals the target, the view gets no further calls.
    if (!_isVisible || _currentProgress == _targetProgress)
        return;
    // Within 0..1 the step below also stays in 0..1, so the bar cannot overshoot its target.
    const float f = std::clamp(_settings.EnergyProgressLerpFactor, 0.0f, 1.0f);
    // Smoothstep of the factor: 0.5 gives 0.5, but 0.1 gives 0.01 * 2.8 = 0.028, so small factors
    // move the bar much more slowly than they suggest. A factor of 1 arrives in one frame, and 0
    // never moves.
    const float step = f * f * (3 - 2 * f);
    _currentProgress += (_targetProgress - _currentProgress) * step;
    _view.SetProgress(_currentProgress);
}

} // namespace Game::Controllers::Hud

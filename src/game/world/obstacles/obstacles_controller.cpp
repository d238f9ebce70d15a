/*
 * Poses the level's obstacles by the hero's distance, turns touches into game events, and fades
 * the obstacles around rage mode and a revive. Loading a level subscribes to each obstacle and
 * ends in Reset; clearing it takes the subscriptions away. The fades write one visibility to all
 * the shared materials, while harm and activity are set on each obstacle.
 */
#include "game/world/obstacles/obstacles_controller.h"

#include "engine/math/numbers.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <cmath>

namespace Game::Controllers::Gameplay {

using namespace Corvix::Animation;
using Constants::Events;
using Constants::FailType;
using Constants::LevelEvents;
using Engine::Routine;
using Views::Gameplay::Obstacles::ObstacleView;

ObstaclesController::ObstaclesController(std::vector<ObstacleView*>& obstacles, Models::GameModel& model,
                                         Configs::ObstaclesSettings& settings)
    : _obstacles(obstacles), _model(model), _settings(settings)
{
    // A material that does not load is left out, so SetVisibility can use every pointer unchecked.
    for (const auto& material : _settings.Materials)
        if (auto loaded = material.Load())
            _materials.push_back(std::move(loaded));
    AddListener(LevelEvents::Loaded, &ObstaclesController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &ObstaclesController::Reset);
    AddListener(LevelEvents::Clear, &ObstaclesController::OnClear);
    AddListener(Events::RageModeEnter, [this] { StartRoutine(FadeOut()); });
    AddListener(Events::RageModeExit, [this] { StartRoutine(FadeIn()); });
    AddListener(Events::Revive, [this](FailType failType) {
        if (failType == FailType::Obstacle)
            StartRoutine(Revive());
    });
}

float ObstaclesController::GetPhase(float distance, float period)
{
    // Written as a negation so that a NaN period ends here too; dividing by a zero period would
    // make the phase NaN.
    if (!(period > 0))
        return 0;
    // Behind the hero the cycle is counted from its far end: -3 with a period of 10 becomes 7,
    // phase 0.7. At exactly -10 this gives 10, which the second fmod folds to 0.
    if (distance < 0)
        distance = period - std::fmod(std::abs(distance), period);
    return Engine::Clamp01(std::fmod(distance, period) / period);
}

// Interpolates between the kind's two periods by the level's place in LevelsRange; levels outside
// it take the nearest end. With levels 1 to 11 and periods 20 to 10, level 6 gives 15.
float ObstaclesController::GetPeriod(const Configs::ObstaclesSettings& settings, int type, int level)
{
    const auto& levels = settings.LevelsRange;
    const float position = levels.Max == levels.Min
                               ? 0.0f
                               : static_cast<float>(std::clamp(level, levels.Min, levels.Max) - levels.Min) /
                                     static_cast<float>(levels.Max - levels.Min);
    const auto& ranges = settings.ObstacleRanges;
    // GetPhase answers a period of 0 with phase 0, so such an obstacle keeps one pose.
    if (type < 0 || static_cast<size_t>(type) >= ranges.size())
        return 0;
    const auto& range = ranges[static_cast<size_t>(type)];
    return range.Min + (range.Max - range.Min) * position;
}

void ObstaclesController::OnLevelLoaded()
{
    const bool isTutorialMode = _model.Level < _settings.TotalTutorialLevels;
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->Initialize(_isInverted, isTutorialMode);
        obstacle->LooseTrigger.AddListener(this, &ObstaclesController::OnLooseTrigger);
        obstacle->ButtonTrigger.AddListener(this, &ObstaclesController::OnButtonTrigger);
        // The flag is not reset between loads: after three obstacles the next level starts
        // inverted. A restart runs Reset alone, so every obstacle keeps its direction.
        _isInverted = !_isInverted;
    }
    Reset();
}

void ObstaclesController::OnClear()
{
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->LooseTrigger.RemoveListener(this, &ObstaclesController::OnLooseTrigger);
        obstacle->ButtonTrigger.RemoveListener(this, &ObstaclesController::OnButtonTrigger);
    }
}

void ObstaclesController::Reset()
{
    // This comes first, as a fade still running would go on writing the visibility and could
    // switch the obstacles off after the reset.
    StopAllRoutines();
    SetVisibility(1);
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->SetEnabled(true);
        obstacle->GetEntity().SetActive(true);
    }
    UpdateObstacles();
}

void ObstaclesController::OnUpdate(float /*deltaTime*/)
{
    UpdateObstacles();
}

void ObstaclesController::UpdateObstacles()
{
    for (ObstacleView* obstacle : _obstacles) {
        const float distance = obstacle->GetEntity().Position().z - _model.HeroPosition.z;
        obstacle->UpdatePosition(GetPhase(distance, GetPeriod(_settings, obstacle->Type, _model.Level)));
    }
}

void ObstaclesController::OnLooseTrigger(ObstacleView& /*obstacle*/)
{
    DispatchEvent(Events::CameraShake, _settings.ObstacleShakeForce);
    DispatchEvent(Events::CollideObstacle);
}

void ObstaclesController::OnButtonTrigger(ObstacleView& obstacle)
{
    DispatchEvent(Events::ObstacleClosed);
    // It stays off until Reset or FadeIn switches every obstacle on again.
    obstacle.SetEnabled(false);
}

void ObstaclesController::SetVisibility(float visibility)
{
    for (const auto& material : _materials)
        material->SetFloat(VisibilityProperty, visibility);
}

Routine ObstaclesController::FadeOut()
{
    // Harm ends before the fade starts, so a half-faded obstacle cannot hurt; the entities go
    // inactive only once they are invisible.
    for (ObstacleView* obstacle : _obstacles)
        obstacle->SetEnabled(false);
    co_await Tweener::TweenUnscaled(_settings.FadeTime, [this](float p) { SetVisibility(1 - p); });
    // A fade of no length makes no step.
    SetVisibility(0);
    for (ObstacleView* obstacle : _obstacles)
        obstacle->GetEntity().SetActive(false);
}

Routine ObstaclesController::FadeIn()
{
    for (ObstacleView* obstacle : _obstacles) {
        obstacle->SetEnabled(true);
        const float distance = std::abs(_model.HeroPosition.z - obstacle->GetEntity().LocalPosition().z);
        // Obstacles nearer than this, ahead or behind, are left inactive if they were so, and do
        // not appear on top of the hero.
        if (distance >= _settings.DistanceRange.Min)
            obstacle->GetEntity().SetActive(true);
    }
    co_await Tweener::TweenUnscaled(_settings.FadeTime, [this](float p) { SetVisibility(p); });
    SetVisibility(1);
}

Routine ObstaclesController::Revive()
{
    // The fades run one after the other because both write the same visibility.
    co_await FadeOut();
    co_await FadeIn();
}

void ObstaclesController::OnApplicationQuit()
{
    // Quitting in the middle of a fade would otherwise leave the materials partly faded.
    SetVisibility(1);
}

} // namespace Game::Controllers::Gameplay

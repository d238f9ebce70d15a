/*
 * Sets each circle's yaw from the hero's distance, by the same phase rule as the obstacles, so no
 * angle is carried from frame to frame. Load and restart pose the circles at once, because
 * OnUpdate passes over frames in which the hero is not running.
 */
#include "game/world/obstacles/rotating_circles_controller.h"

#include "game/data/level_events.h"
#include "game/world/obstacles/obstacles_controller.h"

namespace Game::Controllers::Gameplay {

using Constants::LevelEvents;

RotatingCirclesController::RotatingCirclesController(std::vector<Views::Gameplay::RotatingCircleView*>& views,
                                                     Models::GameModel& model,
                                                     Configs::CommonSettings& settings)
    : _views(views), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &RotatingCirclesController::UpdateCircles);
    AddListener(LevelEvents::Restart, &RotatingCirclesController::UpdateCircles);
}

void RotatingCirclesController::OnUpdate(float /*deltaTime*/)
{
    if (_model.HeroState == Constants::HeroState::Running)
        UpdateCircles();
}

void RotatingCirclesController::UpdateCircles()
{
    for (size_t i = 0; i < _views.size(); ++i) {
        Views::Gameplay::RotatingCircleView& view = *_views[i];
        const float phase = ObstaclesController::GetPhase(view.PositionZ() - _model.HeroPosition.z,
                                                          _settings.RotatingCircleCycles);
        // With a cycle of 20 metres, a circle 5 metres ahead has phase 0.25: 90 degrees at an even
        // index, -90 at an odd one.
        view.SetRotation(i % 2 == 0 ? phase * 360 : -phase * 360);
    }
}

} // namespace Game::Controllers::Gameplay

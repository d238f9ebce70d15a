#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "game/world/obstacles/rotating_circle_view.h"

#include <vector>

/// Turns the level's rotating circles by the hero's distance to each: a full turn every
/// RotatingCircleCycles metres of the hero's travel, while the hero runs. Neighbours in the list turn
/// opposite ways.
namespace Game::Controllers::Gameplay {

class RotatingCirclesController : public Corvix::Essence::Controller {
public:
    RotatingCirclesController(std::vector<Views::Gameplay::RotatingCircleView*>& views,
                              Models::GameModel& model, Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void UpdateCircles();

    std::vector<Views::Gameplay::RotatingCircleView*>& _views;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/data/obstacles_settings.h"
#include "game/world/obstacles/obstacle_view.h"

#include <memory>
#include <vector>

/// Drives the level's obstacles. Every frame each one takes its phase from its distance ahead of the
/// hero, folded into its period, so that the poses follow the hero's travel and not time. Touching a
/// harmful part shakes the camera and raises Events.CollideObstacle; a button raises
/// Events.ObstacleClosed and switches its obstacle off for the rest of the run. Rage mode fades them
/// all out, and its end fades back those not too near the hero; a revive after an obstacle does both.
/// Neighbours turn opposite ways, and the alternation carries on from one level to the next.
namespace Game::Controllers::Gameplay {

class ObstaclesController : public Corvix::Essence::Controller {
public:
    static constexpr const char* VisibilityProperty = "_Visibility";

    ObstaclesController(std::vector<Views::Gameplay::Obstacles::ObstacleView*>& obstacles,
                        Models::GameModel& model, Configs::ObstaclesSettings& settings);

    /// The share of its cycle at which an obstacle `distance` metres ahead of the hero stands: 0 at
    /// the hero and at every whole period ahead; behind the hero the same cycle goes on.
    static float GetPhase(float distance, float period);
    /// The period of the kind at the level; 0 for a kind without one.
    static float GetPeriod(const Configs::ObstaclesSettings& settings, int type, int level);

protected:
    void OnUpdate(float deltaTime) override;
    void OnApplicationQuit() override;

private:
    void OnLevelLoaded();
    void OnClear();
    void Reset();
    void UpdateObstacles();
    void OnLooseTrigger(Views::Gameplay::Obstacles::ObstacleView& obstacle);
    void OnButtonTrigger(Views::Gameplay::Obstacles::ObstacleView& obstacle);
    void SetVisibility(float visibility);
    Engine::Routine FadeOut();
    Engine::Routine FadeIn();
    Engine::Routine Revive();

    std::vector<Views::Gameplay::Obstacles::ObstacleView*>& _obstacles;
    Models::GameModel& _model;
    Configs::ObstaclesSettings& _settings;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    bool _isInverted = false;
};

} // namespace Game::Controllers::Gameplay

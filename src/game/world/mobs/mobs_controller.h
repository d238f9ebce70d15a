#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "game/world/mobs/mob_view.h"

#include <vector>

/// Wires every mob of the built level: a mob's contact with the hero (or the rage magnet's pull) makes
/// it collapse and raises Events.MobCollected with its colour at that moment. At each load the mobs
/// within AnimationCullingDistance ahead of the camera pointer play their idle clip; every frame those
/// within HighPolyCullingDistance show the finer still. A restart stands every mob up again. A mob
/// handed to the eggs (Events.ReplaceMobToEgg) stays hidden until the level is cleared.
namespace Game::Controllers::Gameplay {

class MobsController : public Corvix::Essence::Controller {
public:
    MobsController(std::vector<Views::Gameplay::MobView*>& mobs, Models::GameModel& model,
                   Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnRestart();
    void OnClear();
    void OnReplaceMobToEgg(Views::Gameplay::MobView* mob);
    void OnMobTriggered(Views::Gameplay::MobView& mob);
    /// How far the mob stands ahead of the camera pointer.
    float DistanceAhead(const Views::Gameplay::MobView& mob) const;

    std::vector<Views::Gameplay::MobView*>& _mobs;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

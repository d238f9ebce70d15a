#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "game/data/skin_shop_model.h"
#include "game/world/mobs/mob_view.h"

#include <vector>

/// Wires every mob of the built level: a mob's contact with the hero (or the rage magnet's pull) makes
/// it collapse and raises Events.MobCollected with its colour at that moment. At each load the mobs
/// within AnimationCullingDistance ahead of the camera pointer play their idle clip; every frame those
/// within HighPolyCullingDistance show the finer still. A restart stands every mob up again. At each
/// load, while an egg is still locked, one road mob in EggChance out of 100 loads is handed to the eggs
/// (Events.ReplaceMobToEgg); it stays hidden until the level is cleared.
namespace Game::Controllers::Gameplay {

class MobsController : public Corvix::Essence::Controller {
public:
    MobsController(std::vector<Views::Gameplay::MobView*>& mobs, Models::GameModel& model,
                   Configs::CommonSettings& settings, Features::SkinShop::SkinShopModel& shopModel);

    /// Percent of the loads that hide an egg.
    static constexpr float EggChance = 60;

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
    Features::SkinShop::SkinShopModel& _shopModel;
};

} // namespace Game::Controllers::Gameplay

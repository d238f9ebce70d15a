#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/world/chest/chest_view.h"

#include <cstdint>

/// The chest's side of a gem-rush level: it tells the hero where the chest stands, says when the hero
/// reaches it, shakes and sparkles on every punch that lands (Events.ChestDamage, with a camera shake),
/// bursts open on the kick (Events.ChestOpen) and celebrates the won gem rush with a firework. Active
/// only on gem-rush levels.
namespace Game::Controllers::Gameplay {

class ChestController : public Corvix::Essence::Controller {
public:
    static const int32_t ChestOpenTrigger;
    static const int32_t ChestDamageTrigger;
    static const int32_t RestartTrigger;

    ChestController(Views::Gameplay::ChestView& view, Models::GameModel& model,
                    Configs::GemRushSettings& settings);

private:
    void ResetChest();
    void OnChestReached();
    void OnHeroPunch();
    void OnHeroKickCompleted();
    void OnGemRushCompleted();

    Views::Gameplay::ChestView& _view;
    Models::GameModel& _model;
    Configs::GemRushSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/services/upgrade_util.h"

namespace Game::Controllers::Hud {

/// The gem rush's reward count: the hero keeps one size through the level, and every hit on the chest
/// raises the model's ActiveMultiplier by a step that is a whole number of multiplier increments, so
/// that the punches together add about GemRushMultiplier times the player's own multiplier. With no
/// punches or no increment to count in, the step is 0.
class GemRushController : public Corvix::Essence::Controller {
public:
    GemRushController(Models::GameModel& model, Configs::GemRushSettings& settings,
                      Services::UpgradeUtil& upgradeUtil);

    float IncrementStep() const { return _multiplierIncrementStep; }

private:
    void OnLoad();
    void OnLoaded();
    void OnChestHit();

    Models::GameModel& _model;
    Configs::GemRushSettings& _settings;
    Services::UpgradeUtil& _upgradeUtil;
    float _multiplierIncrementStep = 0;
};

} // namespace Game::Controllers::Hud

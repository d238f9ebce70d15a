#pragma once

#include "framework/data_types/float_value.h"
#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/lava_settings.h"
#include "game/world/lava/lava_view.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Counts the lava boxes of the built level that the hero stands in, and turns that into events (and
/// sets every box bubbling when the level has loaded):
/// Events.LavaEnter when the first is entered, LavaExit when the last is left. While in lava outside
/// rage mode the hero runs at LavaSettings.HeroSpeedMultiplier, takes Events.LavaDamage at once and
/// then every DamageTime seconds, and the phone pulses (Events.LavaFeedback) every FeedbackTime
/// seconds of unscaled time. Rage mode suspends both without changing the count. The count never
/// falls below 0, so an exit that arrives after a restart cannot make the next pit harmless.
namespace Game::Controllers::Gameplay {

class LavaController : public Corvix::Essence::Controller {
public:
    LavaController(std::vector<Views::Gameplay::LavaColliderView*>& colliders, Models::GameModel& model,
                   Configs::LavaSettings& settings);

    /// How many boxes the hero is inside.
    int32_t LavaCounter() const { return _lavaCounter; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnClear();
    void ResetState();
    void OnEnter();
    void OnExit();

    std::vector<Views::Gameplay::LavaColliderView*>& _colliders;
    Models::GameModel& _model;
    Configs::LavaSettings& _settings;
    std::shared_ptr<Plugins::Corvix::DataTypes::FloatValue> _speedMultiplier;
    int32_t _lavaCounter = 0;
    float _damageTimer = 0;
    float _feedbackTimer = 0;
};

} // namespace Game::Controllers::Gameplay

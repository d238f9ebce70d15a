#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "game/world/gems/gem_view.h"

#include <vector>

/// Wires every gem of the built level. A gem touched by the hero (or pulled in by the rage magnet)
/// is collected: one gem into GameModel.GemsCollected and into the balance, through
/// Events.CollectClaimGems and Events.GemCollected. With the GetDiamonds ability every counted mob
/// (Events.MobCollected2) is worth ten gems more. Gems spin about the world's y axis at
/// CommonSettings.GemRotationSpeed degrees a second of scaled time; a restart brings every gem back.
namespace Game::Controllers::Gameplay {

class GemsController : public Corvix::Essence::Controller {
public:
    /// The gems that a counted mob is worth with the GetDiamonds ability.
    static constexpr int DiamondsPerMob = 10;

    GemsController(std::vector<Views::Gameplay::GemView*>& gems, Models::GameModel& model,
                   Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnRestart();
    void OnClear();
    void OnMobCollected();
    void OnGemTriggered(Views::Gameplay::GemView& gem);

    std::vector<Views::Gameplay::GemView*>& _gems;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
    std::vector<Engine::Entity*> _transforms;
};

} // namespace Game::Controllers::Gameplay

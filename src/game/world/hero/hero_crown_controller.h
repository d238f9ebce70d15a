#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/hero_settings.h"
#include "game/world/hero/hero_crown_view.h"

/// Crowns the hero while its level is at least the one the boss fight asks for: the crown on its
/// head grows in with a little overshoot and shrinks away when the hero falls below that level again.
/// On a gem-rush level the crown stays on for the whole level. The crown is drawn at scale 0.01 on the
/// hero's head; times are seconds of scaled time.
namespace Game::Controllers::Gameplay {

class HeroCrownController : public Corvix::Essence::Controller {
public:
    HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown, Models::GameModel& gameModel,
                        Configs::HeroSettings& heroSettings);

    /// The scale at which the crown stands shown.
    static constexpr float ShownScale = 0.01f;

    void SetCrownVisibility(bool visible);

private:
    void Reset();
    void OnScaleChanged();
    Engine::Routine Show(Engine::Entity& crown);
    Engine::Routine Hide(Engine::Entity& crown);

    Views::Gameplay::HeroCrownView& _staticCrown;
    Models::GameModel& _gameModel;
    Configs::HeroSettings& _heroSettings;
    Corvix::Essence::CorvixRoutine _showRoutine;
    Corvix::Essence::CorvixRoutine _hideRoutine;
};

} // namespace Game::Controllers::Gameplay

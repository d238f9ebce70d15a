#pragma once

#include "framework/essence/controller.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"

#include <string>

/// Until the player has once defeated a big boss, the fight teaches itself: the game slows and then
/// freezes as the boss winds up its first punch (until a swipe right), its second (until a swipe left)
/// and when it first tires (until a tap), and thaws as soon as the player does it. The freezes and
/// thaws write the engine's time scale over unscaled time. A swipe or tap before a freeze has begun
/// leaves the time scale alone. The step is stored in the model for the hero's dodge rule and the HUD.
namespace Game::Controllers::Gameplay {

class BigBossTutorialController : public Corvix::Essence::Controller {
public:
    static inline const std::string TutorialCompletedKey = "BigBossTutorialCompleted";

    BigBossTutorialController(Models::GameModel& model, Configs::BigBossFightingSettings& settings);

    /// A freeze has begun and no thaw has followed it yet.
    bool IsFreezing() const { return _isFreezing; }

private:
    void ResetState();
    void OnDefeated();
    void OnAttack();
    void OnMissed();
    void OnTired();
    void OnTouchBegan();
    void OnSwipe(Constants::Direction direction);

    void StartFreeze();
    void StartThaw();
    Engine::Routine Freeze();
    Engine::Routine Thaw();

    Models::GameModel& _model;
    Configs::BigBossFightingSettings& _settings;
    bool _isFreezing = false;
};

} // namespace Game::Controllers::Gameplay

#pragma once

#include "framework/essence/controller.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "ui/hud/timeout_bar_view.h"

/// The countdown of a gem rush's punching and of the big boss's last phase: after a delay of real
/// time the bar runs down from full over the duration, unscaled, and then the model's IsTimeout turns
/// true. Hiding the bar early leaves the countdown running.
namespace Game::Controllers {

class TimeoutBarController : public Corvix::Essence::Controller {
public:
    TimeoutBarController(Views::Hud::TimeoutBarView& view, Models::GameModel& model,
                         Configs::BigBossFightingSettings& bigBossSettings,
                         Configs::GemRushSettings& gemRushSettings);

private:
    void ResetState();
    void OnStartFighting();
    void OnBigBossBeaten();
    void OnHide();
    void StartTimeout(float duration, float delay);

    Engine::Routine Countdown(float duration, float delay);

    Views::Hud::TimeoutBarView& _view;
    Models::GameModel& _model;
    Configs::BigBossFightingSettings& _bigBossSettings;
    Configs::GemRushSettings& _gemRushSettings;
};

} // namespace Game::Controllers

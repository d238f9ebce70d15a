#pragma once

#include "framework/essence/controller.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/fighting_settings.h"
#include "game/data/game_model.h"
#include "game/services/color_util.h"
#include "ui/hud/health_bars_view.h"

namespace Game::Controllers::Hud {

/// The health bookkeeping of the boss and big-boss fights, and their bars. Every punch takes its damage
/// from the model's HeroHealth or BossHealth (kept within 0..1) and marks the one hit beaten as soon as
/// one more punch of the same damage would finish it; the fights read those flags. The bars fall
/// towards the model's health by a fixed share per frame (never rising), and once either reaches 0 the
/// fight is over for the bars and they slide away.
class HealthBarsController : public Corvix::Essence::Controller {
public:
    HealthBarsController(Views::Hud::HealthBarsView& view, Models::GameModel& model,
                         Configs::FightingSettings& settings,
                         Configs::BigBossFightingSettings& bigBossSettings, Services::ColorUtil& colorUtil);

    float GetHeroDamage() const;
    float GetBossDamage() const;

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnStartFighting();
    void OnHeroPunch();
    void HurtHero(float damage);
    void OnBigBossBeaten();
    void UpdateBars();
    void StopFighting();
    /// The shown value one frame nearer the real one, never above where it was.
    float Approach(float shown, float real) const;

    Views::Hud::HealthBarsView& _view;
    Models::GameModel& _model;
    Configs::FightingSettings& _settings;
    Configs::BigBossFightingSettings& _bigBossSettings;
    Services::ColorUtil& _colorUtil;
    bool _isFightingMode = false;
    float _heroHealth = 1;
    float _bossHealth = 1;
};

} // namespace Game::Controllers::Hud

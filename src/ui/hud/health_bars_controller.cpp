/*
 * Keeps two healths for each fighter: the real one in the model, which punches change at once, and
 * the shown one here, which trails behind it. Reset fills both before a fight, and StartFighting
 * lets OnUpdate move the shown values. The fight ends for the bars when a shown value reaches 0,
 * or earlier when the big boss is beaten, in which case a tween takes over the boss's bar.
 */
#include "ui/hud/health_bars_controller.h"

#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <cmath>

namespace Game::Controllers::Hud {

using namespace Constants;
using namespace Corvix::Animation;

HealthBarsController::HealthBarsController(Views::Hud::HealthBarsView& view, Models::GameModel& model,
                                           Configs::FightingSettings& settings,
                                           Configs::BigBossFightingSettings& bigBossSettings,
                                           Services::ColorUtil& colorUtil)
    : _view(view), _model(model), _settings(settings), _bigBossSettings(bigBossSettings),
      _colorUtil(colorUtil)
{
    AddListener(LevelEvents::Restart, &HealthBarsController::Reset);
    AddListener(LevelEvents::Loaded, &HealthBarsController::Reset);
    AddListener(Events::StartFighting, &HealthBarsController::OnStartFighting);
    AddListener(Events::HeroPunch, &HealthBarsController::OnHeroPunch);
    AddListener(Events::BossPunch, [this] { HurtHero(GetBossDamage()); });
    // The tutorial pairs the big boss's weakest punch with the hero's strongest; outside it the
    // two are the other way round.
    AddListener(BigBossEvents::Punch, [this] {
        HurtHero(_model.IsBigBossTutorial ? _bigBossSettings.BossDamage.Min
                                          : _bigBossSettings.BossDamage.Max);
    });
    // A fatality empties only the real health. The bar still falls frame by frame, and its arrival
    // at 0 is what ends the fight in UpdateBars.
    AddListener(Events::BossFatalityCompleted, [this] { _model.HeroHealth = 0; });
    AddListener(Events::HeroFatalityCompleted, [this] { _model.BossHealth = 0; });
    AddListener(BigBossEvents::Beaten, &HealthBarsController::OnBigBossBeaten);
}

void HealthBarsController::OnInitialized()
{
    _view.Hide(true);
    _view.InitPositions();
}

// Shown and real health must be refilled together, or the bars would start the next fight from an
// old value. Stopping the routines ends a settling tween from OnBigBossBeaten, which would
// otherwise go on writing to the boss's bar.
void HealthBarsController::Reset()
{
    _heroHealth = 1;
    _bossHealth = 1;
    _model.HeroHealth = 1;
    _model.BossHealth = 1;
    _isFightingMode = false;
    _model.IsBossBeaten = false;
    _model.IsHeroBeaten = false;
    _view.SetHeroHealth(1);
    _view.SetBossHealth(1);
    _view.Hide(true);
    StopAllRoutines();
}

void HealthBarsController::OnStartFighting()
{
    _view.SetHeroColor(_colorUtil.GetColorValue(_model.HeroColor));
    _view.SetBigBoss(_model.IsBigBossMode());
    _isFightingMode = true;
    _view.Show(false);
    UpdateBars();
}

float HealthBarsController::GetHeroDamage() const
{
    // A big-boss fight ignores FightingMode, so this test has to come before the switch.
    if (_model.IsBigBossMode())
        return _model.IsBigBossTutorial ? _bigBossSettings.HeroDamage.Max : _bigBossSettings.HeroDamage.Min;
    switch (_model.FightingMode) {
    case FightingMode::Winner: return _settings.HeroHighDamage;
    case FightingMode::AlmostLoose: return _settings.HeroMediumDamage;
    default: return _settings.HeroLowDamage;
    }
}

float HealthBarsController::GetBossDamage() const
{
    // Mirrors GetHeroDamage: the mode that gives the hero the highest damage gives the boss the
    // lowest.
    switch (_model.FightingMode) {
    case FightingMode::Winner: return _settings.BossLowDamage;
    case FightingMode::AlmostLoose: return _settings.BossMediumDamage;
    default: return _settings.BossHighDamage;
    }
}

void HealthBarsController::OnHeroPunch()
{
    const float damage = GetHeroDamage();
    _model.BossHealth = std::clamp(_model.BossHealth - damage, 0.0f, 1.0f);
    // Compares what is left after the punch. With damage 0.25 the health goes 0.75, 0.5, 0.25, and
    // the third punch sets the flag though a quarter remains.
    _model.IsBossBeaten = _model.BossHealth <= damage;
}

// Takes the damage as an argument because the boss and the big boss choose it differently; the
// clamp and the flag work as in OnHeroPunch.
void HealthBarsController::HurtHero(float damage)
{
    _model.HeroHealth = std::clamp(_model.HeroHealth - damage, 0.0f, 1.0f);
    _model.IsHeroBeaten = _model.HeroHealth <= damage;
}

void HealthBarsController::OnUpdate(float /*deltaTime*/)
{
    if (_isFightingMode)
        UpdateBars();
}

float HealthBarsController::Approach(float shown, float real) const
{
    if (shown <= real)
        return shown;
    // A fixed share of the gap never quite closes it, so the last bit is jumped. Without this the
    // bar might not reach the 0 that UpdateBars waits for.
    if (std::abs(shown - real) <= _settings.HealthPrecision)
        return real;
    // With a factor of 0.1 and a real health of 0.6, a bar at 1 goes to 0.96, then 0.924. The
    // share is per frame, so a higher frame rate drains it faster.
    return shown + (real - shown) * _settings.HealthbarLerpFactor;
}

void HealthBarsController::UpdateBars()
{
    _heroHealth = Approach(_heroHealth, _model.HeroHealth);
    _bossHealth = Approach(_bossHealth, _model.BossHealth);
    _view.SetHeroHealth(_heroHealth);
    _view.SetBossHealth(_bossHealth);
    // Tests the shown values, not the model's, so the bars stay until the player has seen one run
    // empty.
    if (_heroHealth <= 0 || _bossHealth <= 0)
        StopFighting();
}

void HealthBarsController::StopFighting()
{
    _view.Hide(false);
    _isFightingMode = false;
}

void HealthBarsController::OnBigBossBeaten()
{
    const float from = _bossHealth;
    // Ends the per-frame approach first, so that only the tween writes _bossHealth from here on.
    StopFighting();
    const float duration = _settings.HealthbarLerpFactor;
    auto settle = [this, from](float progress) {
        // Reads the model at each step, so a health that drops to 0 during the tween is still
        // where the bar ends. From 0.4 to 0.1, a progress of 0.5 shows 0.25.
        _bossHealth = from + (_model.BossHealth - from) * progress;
        _view.SetBossHealth(_bossHealth);
    };
    // With no time to settle in, the bar takes the real health at once.
    if (!(duration > 0))
        return settle(1);
    StartRoutine(Tweener::TweenUnscaled(duration, Easing::QuadOut, settle));
}

} // namespace Game::Controllers::Hud

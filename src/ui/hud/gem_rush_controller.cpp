/*
 * Prepares the multiplier count when a level loads and raises it on chest events. Load and restart
 * fix the hero's level; the later Loaded event sets the starting multiplier and works out the
 * step. Each chest hit then adds that stored step, so an upgrade made in between counts only from
 * the next Loaded.
 */
#include "ui/hud/gem_rush_controller.h"

#include "engine/math/numbers.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Hud {

using namespace Constants;

GemRushController::GemRushController(Models::GameModel& model, Configs::GemRushSettings& settings,
                                     Services::UpgradeUtil& upgradeUtil)
    : _model(model), _settings(settings), _upgradeUtil(upgradeUtil)
{
    AddListener(LevelEvents::Load, &GemRushController::OnLoad);
    AddListener(LevelEvents::Restart, &GemRushController::OnLoad);
    AddListener(LevelEvents::Loaded, &GemRushController::OnLoaded);
    AddListener(Events::ChestDamage, &GemRushController::OnChestHit);
    // The opening of the chest counts as one more hit, with the same step as a damage event.
    AddListener(Events::ChestOpen, &GemRushController::OnChestHit);
}

void GemRushController::OnLoad()
{
    _model.HeroLevel = _settings.HeroLevelInGemRush;
    DispatchEvent(Events::HeroLevelChanged);
}

void GemRushController::OnLoaded()
{
    _model.ActiveMultiplier = _settings.StartMultiplier;
    const float increment = _upgradeUtil.MultiplierIncrementValue();
    const float multiplier = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    // With a multiplier of 2, GemRushMultiplier 3, 10 punches and an increment of 0.1, this gives
    // 6 increments, so a step of 0.6. Fewer than half an increment per punch rounds to a step of
    // 0.
    const float increments =
        multiplier * _settings.GemRushMultiplier / static_cast<float>(_settings.MaxChestPunches) / increment;
    // Halves go to the even count. No punches or no increment give no step rather than an endless one.
    _multiplierIncrementStep = std::isfinite(increments) ? increment * Engine::Round(increments) : 0.0f;
}

void GemRushController::OnChestHit()
{
    _model.ActiveMultiplier += _multiplierIncrementStep;
    DispatchEvent(Events::IncreaseMultiplierBonus);
}

} // namespace Game::Controllers::Hud

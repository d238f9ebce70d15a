/*
 * Multipliers and prices are built up by walking the levels from 1 to the capped one, and are
 * rounded after the loop, so that one level's rounding never feeds the next. Nothing is kept
 * between calls: the settings are held by reference and must outlive the object.
 */
#include "game/services/upgrade_util.h"

#include "engine/math/numbers.h"
#include "game/data/player_state_data.h"

#include <algorithm>
#include <cmath>

namespace Game::Services {

namespace {

int Capped(int level)
{
    return std::min(level, DataTypes::PlayerStateData::MaxUpgradeLevel);
}

} // namespace

UpgradeUtil::UpgradeUtil(const Configs::UpgradeSettings& settings) : _settings(settings) {}

float UpgradeUtil::MultiplierIncrementValue() const
{
    return _settings.MultiplierIncrementValue;
}

float UpgradeUtil::Snap(float value) const
{
    const float step = _settings.MultiplierIncrementValue;
    return step == 0 ? value : step * Engine::Round(value / step);
}

float UpgradeUtil::GetMultiplier(int level) const
{
    const float step = _settings.MultiplierIncrementValue;
    // Fewer than one level to a step would be a division by zero: every level is then a step.
    const auto levelsPerStep = static_cast<float>(std::max(_settings.MultiplierIncrementSteps, 1));
    float multiplier = _settings.MultiplierBase;
    // Later levels add more: with 3 levels to a step, levels 1 to 3 add one step each and level 4
    // adds two, so level 4 stands 5 steps above the base. Level 0 or below keeps the base.
    for (int i = 1, last = Capped(level); i <= last; ++i)
        multiplier += step * std::ceil(static_cast<float>(i) / levelsPerStep);
    return Snap(multiplier);
}

float UpgradeUtil::GetTargetMultiplier(int kickLevel, float power) const
{
    const float min = _settings.MinMultiplier;
    const float step = _settings.MultiplierIncrementValue;
    // Power 0 lands one step above MinMultiplier, power 1 one step above the level's own
    // multiplier.
    return Snap(min + (step + (GetMultiplier(kickLevel) - min) * power));
}

float UpgradeUtil::GetFlyingDistance(float multiplier, float segmentSize) const
{
    const float step = _settings.MultiplierIncrementValue;
    return step == 0 ? 0 : Engine::Round((multiplier - 1) / step) * segmentSize;
}

int UpgradeUtil::GetKickPrice(int level) const
{
    return GetPriceByLevel(level, _settings.KickPriceBase);
}

int UpgradeUtil::GetMultiplierPrice(int level) const
{
    return GetPriceByLevel(level, _settings.MultiplierPriceBase);
}

int UpgradeUtil::GetPriceByLevel(int level, float basePrice) const
{
    const float start = _settings.PriceIncrementStartFactor;
    const float end = _settings.PriceIncrementEndFactor;
    const int steps = _settings.PriceIncrementSteps;
    float price = basePrice;
    for (int i = 1, last = Capped(level); i <= last; ++i) {
        // The factor eases quadratically from start to end; the test also keeps a step count of 0
        // out of the division. From 2 to 1 over 10 steps, level 5 multiplies by 1.75.
        const float f = i < steps ? static_cast<float>(i) / static_cast<float>(steps) : 1;
        price *= start + (end - start) * (f * f);
    }
    // Dearer prices round more coarsely: 1234 goes by fifties, to 1250.
    const float step = price > 10000 ? 500 : price > 5000 ? 100 : price > 1000 ? 50 : price > 500 ? 10 : 5;
    // Past the largest int the price stays there; ToInt saturates.
    return Engine::ToInt(step * Engine::Round(price / step));
}

} // namespace Game::Services

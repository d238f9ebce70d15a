/*
 * Checks the upgrade economy: how multipliers and prices grow with the level, how they are
 * rounded, and what comes back at extreme levels or zero settings. The tests change the settings
 * after building the service and expect the next answer to follow, so the service must read them
 * live.
 */
#include "game/data/player_state_data.h"
#include "game/services/chest_room_multiplier_provider.h"
#include "game/services/upgrade_util.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Game::Configs;
using namespace Game::Services;

namespace {

/// Prices from 100 gems by factors 1.1 to 1.5 over ten levels; multipliers from 1 by 0.1, a step more
/// every three levels.
UpgradeSettings Economy()
{
    UpgradeSettings settings;
    settings.KickPriceBase = 100;
    settings.MultiplierPriceBase = 200;
    settings.PriceIncrementStartFactor = 1.1f;
    settings.PriceIncrementEndFactor = 1.5f;
    settings.PriceIncrementSteps = 10;
    settings.MultiplierBase = 1;
    settings.MinMultiplier = 1;
    settings.MultiplierIncrementValue = 0.1f;
    settings.MultiplierIncrementSteps = 3;
    return settings;
}

// Levels 1 to 3 add 0.1 each, 4 to 6 add 0.2 and level 7 adds 0.3, which takes 1.9 to 2.2. A
// negative level answers as level 0.
TEST(Upgrades, MultipliersGrowByOneMoreStepEveryFewLevels)
{
    const UpgradeSettings settings = Economy();
    const UpgradeUtil upgrades(settings);
    const float expected[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 1.9f, 2.2f};
    for (int level = 0; level < 8; ++level)
        EXPECT_FLOAT_EQ(upgrades.GetMultiplier(level), expected[level]) << level;
    EXPECT_FLOAT_EQ(upgrades.GetMultiplier(-4), 1.0f);

    EXPECT_FLOAT_EQ(upgrades.GetTargetMultiplier(5, 0), 1.1f) << "the least a kick reaches is one step";
    EXPECT_FLOAT_EQ(upgrades.GetTargetMultiplier(5, 1), 1.8f);
    // Halfway between 1.1 and 1.8 is 1.45, but the answer is a whole number of 0.1 steps.
    EXPECT_FLOAT_EQ(upgrades.GetTargetMultiplier(5, 0.5f), 1.4f);
    // From 1 to 1.8 is eight steps of 0.1, and 8 × 2.5 is 20.
    EXPECT_FLOAT_EQ(upgrades.GetFlyingDistance(1.8f, 2.5f), 20);
    EXPECT_FLOAT_EQ(upgrades.MultiplierIncrementValue(), 0.1f);

    Game::Models::GameModel model;
    model.KickLevel = 5;
    const Game::Features::ChestRoom::Services::ChestRoomMultiplierProvider chestRoom(model, upgrades);
    EXPECT_FLOAT_EQ(chestRoom.GetMultiplier(), 1.8f) << "a full-power kick at the kick level";
}

TEST(Upgrades, PricesRoundToAStepThatGrowsWithThem)
{
    UpgradeSettings settings = Economy();
    const UpgradeUtil upgrades(settings);
    const int kick[] = {100, 110, 125, 140, 165, 195};
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(upgrades.GetKickPrice(level), kick[level]) << level;
    EXPECT_EQ(upgrades.GetMultiplierPrice(2), 245) << "246.4 to a step of 5";

    // At level 0 the price is the base, rounded; each step applies only above its threshold.
    struct Case {
        float base;
        int price;
    };
    // Halves go to the even step: 112.5 / 5 is 22.5, which becomes 22 and gives 110, while 23.5
    // becomes 24 and gives 120. A step of 5 would leave 1040 as it is, so 1050 shows the coarser
    // step at work.
    for (auto [base, price] : {Case{112.5f, 110},
                               {117.5f, 120},
                               {500, 500},
                               {1040, 1050},
                               {5040, 5000},
                               {10000, 10000},
                               {10260, 10500}}) {
        settings.KickPriceBase = base;
        EXPECT_EQ(upgrades.GetKickPrice(0), price) << base;
    }
}

TEST(Upgrades, NoLevelOrSettingGivesANegativeOrEndlessAnswer)
{
    UpgradeSettings settings = Economy();
    const UpgradeUtil upgrades(settings);
    // Carries the previous price, so a price that overflowed and dropped or turned negative would
    // fail at the next level.
    int last = 0;
    for (int level : {10, 40, 60, 100, 1000, INT32_MAX}) {
        const int price = upgrades.GetKickPrice(level);
        EXPECT_GE(price, last) << level;
        last = price;
    }
    EXPECT_EQ(last, INT32_MAX) << "prices stop at the largest int";
    EXPECT_EQ(upgrades.GetKickPrice(INT32_MAX),
              upgrades.GetKickPrice(Game::DataTypes::PlayerStateData::MaxUpgradeLevel));
    EXPECT_TRUE(std::isfinite(upgrades.GetMultiplier(INT32_MAX)));

    // Now every level brings a larger step: 1 + 0.1 + 0.2 is 1.3.
    settings.MultiplierIncrementSteps = 0;
    EXPECT_FLOAT_EQ(upgrades.GetMultiplier(2), 1.3f) << "no levels to a step counts as one";
    settings.MultiplierIncrementValue = 0;
    EXPECT_FLOAT_EQ(upgrades.GetMultiplier(3), 1) << "no increment: the base, unsnapped";
    // With steps of size 0 the number of steps has no finite answer, so the distance is 0.
    EXPECT_EQ(upgrades.GetFlyingDistance(2, 5), 0);
    settings.PriceIncrementSteps = 0;
    EXPECT_EQ(upgrades.GetKickPrice(1), 150) << "no steps: the end factor from the first level";
}

} // namespace

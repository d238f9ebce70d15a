/*
 * Runs IsBigBossLevel over a table of first level, spacing and queried level, ending with values
 * at the edges of int.
 */
#include "game/data/big_boss_fighting_settings.h"

#include <gtest/gtest.h>

using namespace Game::Configs;

namespace {

TEST(BigBossSchedule, FromTheFirstLevelOnEveryFewLevels)
{
    struct Case {
        int first, between, level;
        bool isBigBoss;
    };
    // With 4 and 5, level 14 matches because 14 - 4 = 10 divides by 5; -1 gives -5, which divides
    // too, but lies before the first. Spacing 0 leaves just the first level, and -5 acts as 5. In
    // the last row the difference is 4294967295, more than an int holds.
    for (auto [first, between, level, isBigBoss] : {Case{4, 5, 3, false},
                                                    {4, 5, 4, true},
                                                    {4, 5, 5, false},
                                                    {4, 5, 9, true},
                                                    {4, 5, 14, true},
                                                    {4, 5, -1, false},
                                                    {4, 0, 4, true},
                                                    {4, 0, 9, false},
                                                    {4, -5, 9, true},
                                                    {0, 1, INT32_MAX, true},
                                                    {-1, 3, INT32_MAX, false},
                                                    {INT32_MIN, -1, INT32_MAX, true}}) {
        BigBossFightingSettings settings;
        settings.FirstBigBossLevel = first;
        settings.LevelsBetweenBigBoss = between;
        EXPECT_EQ(settings.IsBigBossLevel(level), isBigBoss) << first << " + " << between << "k: " << level;
    }
}

} // namespace

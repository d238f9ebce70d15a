/*
 * Pins the numbers that three services work out: a character's size from its level, the colour of
 * a colour type, and the short text for a sum of money. The size tests keep changing the game
 * model after the service is built, so each expectation rests on the state left by the lines above
 * it.
 */
#include "game/services/character_scale_util.h"
#include "game/services/color_util.h"
#include "game/services/format_extensions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Game::Configs;
using namespace Game::Constants;
using namespace Game::Models;
using namespace Game::Services;

namespace {

/// A straight curve from 0.5 to 2 over 20 levels, 3 for the boss and 1 in the first level.
ScaleSettings Scales()
{
    ScaleSettings settings;
    settings.ScaleCurve.keys = {{0, 0}, {1, 1}};
    settings.MinScale = 0.5f;
    settings.MaxScale = 2;
    settings.MaxBossScale = 3;
    settings.MaxTutorialScale = 1;
    settings.MaxLevel = 20;
    settings.SpecialExtraMinScale = 0.25f;
    settings.SpecialExtraMaxScale = 0.5f;
    return settings;
}

// A size is min + (max − min) × curve(level / largest level), with the ratio held at 1. Level 10
// of 20 gives 0.5 + 1.5 × 0.5 = 1.25.
TEST(CharacterScale, FollowsTheCurveUpToTheLevelsLargestScale)
{
    ScaleSettings settings = Scales();
    GameModel model;
    const CharacterScaleUtil scales(settings, model);
    model.Level = 3;
    EXPECT_FLOAT_EQ(scales.GetScale(0), 0.5f);
    EXPECT_FLOAT_EQ(scales.GetScale(10), 1.25f);
    EXPECT_FLOAT_EQ(scales.GetScale(40), 2) << "the blend stops at 1";
    EXPECT_FLOAT_EQ(scales.GetBossScale(20), 3);

    // The ability lifts both ends of the range, to 0.75 and 2.5. It is cleared afterwards so the
    // later cases start from the plain range.
    model.CurSpecialAbility = SpecialAbility::BigSize;
    EXPECT_FLOAT_EQ(scales.GetScale(0), 0.75f);
    EXPECT_FLOAT_EQ(scales.GetScale(20), 2.5f) << "larger than MaxScale by the special extra";
    model.CurSpecialAbility = SpecialAbility::None;

    // In the first level, and in creative ones, the mobs placed so far are the largest level.
    model.Level = 0;
    // Level 4 of 8 mobs is halfway. The first level tops out at MaxTutorialScale, so 0.5 to 1
    // gives 0.75; a creative level goes up to MaxScale and gives 1.25.
    model.MaxMobsInLevel = 8;
    EXPECT_FLOAT_EQ(scales.GetScale(4), 0.75f);
    model.LevelType = LevelType::Creative;
    EXPECT_FLOAT_EQ(scales.GetScale(4), 1.25f);

    // A largest level of 0 leaves nothing to divide by, so the answer has to fall back to
    // MinScale, for the boss too.
    model.MaxMobsInLevel = 0;
    settings.MaxLevel = 0;
    for (LevelType type : {LevelType::Creative, LevelType::Regular}) {
        model.LevelType = type;
        for (int level : {0, 5})
            EXPECT_FLOAT_EQ(scales.GetScale(level), 0.5f) << "no largest level: " << EnumName(type);
    }
    EXPECT_FLOAT_EQ(scales.GetBossScale(5), 0.5f);
}

TEST(MobColours, EachColourTypeHasItsValue)
{
    ColorSettings settings;
    settings.MobColorA = Color::Rgb(0x00BE1A);
    settings.MobColorB = Color::Rgb(0xD8262E);
    settings.MobColorC = Color::Rgb(0xFFD21F);
    const ColorUtil colors(settings);
    EXPECT_EQ(colors.GetColorValue(ColorType::First), settings.MobColorA);
    EXPECT_EQ(colors.GetColorValue(ColorType::Second), settings.MobColorB);
    EXPECT_EQ(colors.GetColorValue(ColorType::Third), settings.MobColorC);
    // A value past the three colours gives a fully transparent one.
    EXPECT_EQ(colors.GetColorValue(static_cast<ColorType>(3)), Color(0, 0, 0, 0));
}

TEST(MoneyFormat, ThousandsAndMillionsWithOneDecimal)
{
    using Game::Extensions::FormatExtensions::ToMoneyFormat;
    struct Case {
        int value;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 stays in thousands as 1000.0 K. Halves go up:
    // 12.35 becomes 12.4 and 1.25 becomes 1.3. Negative sums stay plain, however large.
    for (auto [value, text] : {Case{0, "0"},
                               {9999, "9999"},
                               {10000, "10.0 K"},
                               {12345, "12.3 K"},
                               {12350, "12.4 K"},
                               {999999, "1000.0 K"},
                               {1000000, "1.0 M"},
                               {1250000, "1.3 M"},
                               {-20000, "-20000"},
                               {INT32_MAX, "2147.5 M"}})
        EXPECT_EQ(ToMoneyFormat(value), text) << value;
}

} // namespace

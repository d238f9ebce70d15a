/*
 * Checks settings records, some loaded from asset files and some built in place, together with the
 * lookups and calculations that rest on them: text fallback, clamping on split roads, redeem codes
 * and animation defaults. Tests that need assets, logged errors or a restart use the EngineTest
 * fixture under the name Settings; the others are plain tests. LocalizationSettings::UseChinese2
 * is static, so a value set through one object holds for the others until it is changed or the
 * engine restarts.
 */
#include "engine/core/files.h"
#include "game/data/animation_settings.h"
#include "game/data/color_settings.h"
#include "game/data/common_settings.h"
#include "game/data/localization_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/road_position_data.h"
#include "support/engine_test.h"

#include <set>

using namespace Engine;
using namespace Game::Configs;
using namespace Game::DataTypes;
using namespace Testing;

namespace {

using Settings = EngineTest;

/// Relative luminance, 0 for black and 1 for white.
float Brightness(Color color)
{
    // Undoes the sRGB curve, which is a straight line up to 0.04045 and a power above it; the
    // weights below apply to linear light.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white gives 1. Green counts most and alpha not at all.
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST_F(Settings, TheProjectsRecordsLoadWithTheValuesTheCodeLeansOn)
{
    const auto colors = LoadSettings<ColorSettings>();
    EXPECT_EQ(colors, LoadSettings<ColorSettings>()) << "loaded once and shared";
    EXPECT_EQ(colors->MobColorA, Color::Rgb(0x00BE1A));
    const float a = Brightness(colors->MobColorA), b = Brightness(colors->MobColorB),
                c = Brightness(colors->MobColorC);
    // Taking the smallest of the three differences makes every pair of mob colours differ by more
    // than 0.1 in brightness, not just in hue.
    EXPECT_GT(std::min({std::abs(a - b), std::abs(b - c), std::abs(a - c)}), 0.1f)
        << a << " " << b << " " << c;

    const auto common = LoadSettings<CommonSettings>();
    EXPECT_EQ(common->FlashColor.a, 0);
    EXPECT_EQ(common->BossCustomAttackDelay, 1);
    EXPECT_EQ(common->BossCustomLevel, 0);
}

TEST_F(Settings, ABadFileNamesTheFileAndTheField)
{
    TemporaryFolder assets;
    device.assetsFolder = assets.Path();
    // Records are loaded once and shared, so the folder is changed and the engine restarted before
    // anything is loaded from the new place.
    Restart();
    const std::string path = assets / "settings/ColorSettings.json";
    // Only MobColorB is malformed, so the error has to single it out from two good neighbours.
    Files::Write(path, R"({"MobColorA": "#00BE1A", "MobColorB": "green", "MobColorC": "#FFD21F"})");
    const std::string error = ErrorOf([] { LoadSettings<ColorSettings>(); });
    EXPECT_TRUE(error.starts_with(path + ": ")) << error;
    EXPECT_NE(error.find("MobColorB"), std::string::npos) << error;
    // No such file was written to the temporary folder: a missing file must be named by its path
    // too.
    EXPECT_TRUE(
        ErrorOf([] { LoadSettings<CommonSettings>(); }).starts_with(assets / "settings/CommonSettings.json"));
}

TEST_F(Settings, TextsFallBackToEnglish)
{
    LocalizationSettings texts;
    // After the id come the English, Russian, Chinese and second Chinese texts, as the cases below
    // read them.
    texts._strings = {{"Full", "Play", "Играть", "开始", "开始2"},
                      {"NoSecond", "Next", "Дальше", "下一关", ""},
                      {"EnglishOnly", "Level", "", "", ""},
                      {"Full", "Twice", "", "", ""}};
    // The repeated "Full" is reported and the first row wins: the lookups below still give "Play",
    // not "Twice".
    texts.Initialize("official");
    EXPECT_EQ(TakeErrors(), Texts{"Localization id \"Full\" is already registered."});
    struct Case {
        const char* id;
        SystemLanguage language;
        bool useChinese2;
        std::optional<std::string> text;
    };
    // An empty second Chinese text falls back to the first Chinese one, and an empty text in the
    // chosen language to English. Ukrainian and Belarusian read the Russian column. An unknown id
    // gives no value at all rather than an empty text.
    for (const auto& [id, language, useChinese2, text] :
         {Case{"Full", SystemLanguage::English, false, "Play"},
          {"Full", SystemLanguage::Ukrainian, false, "Играть"},
          {"Full", SystemLanguage::Belarusian, false, "Играть"},
          {"Full", SystemLanguage::Other, false, "Play"},
          {"Full", SystemLanguage::Chinese, false, "开始"},
          {"Full", SystemLanguage::Chinese, true, "开始2"},
          {"NoSecond", SystemLanguage::Chinese, true, "下一关"},
          {"EnglishOnly", SystemLanguage::Chinese, false, "Level"},
          {"EnglishOnly", SystemLanguage::Russian, false, "Level"},
          {"Missing", SystemLanguage::English, false, std::nullopt}}) {
        LocalizationSettings::UseChinese2() = useChinese2;
        texts.SetLanguage(language);
        EXPECT_EQ(texts.GetLocalizedText(id), text) << id << " in " << EnumName(language);
    }
    // Switched off first, so that the true expected below can come only from Initialize and its
    // channel name.
    LocalizationSettings::UseChinese2() = false;
    texts.Initialize("channel_4399_b");
    EXPECT_TRUE(LocalizationSettings::UseChinese2());
    TakeErrors();
    Restart();
    EXPECT_FALSE(LocalizationSettings::UseChinese2()) << "a new run starts without it";
}

TEST(RoadPositions, ACharacterKeepsToThePartOfASplitRoadWhereItStands)
{
    struct Case {
        RoadProfileType profile;
        float currentX, targetX, scale, expected;
    };
    // Largest offset 2: a third split lies at ±0.68; a character of scale 1 keeps 0.28 from it.
    for (auto [profile, currentX, targetX, scale, expected] :
         {Case{RoadProfileType::LeftHalf, -1, 1.5f, 1, -0.28f},
          {RoadProfileType::LeftHalf, -1, -3, 1, -2},
          {RoadProfileType::RightHalf, 0.5f, -1, 2, 0.56f},
          {RoadProfileType::LeftThird, -1, 0, 1, -0.96f},
          {RoadProfileType::RightThird, 1, 0, 1, 0.96f},
          {RoadProfileType::RightThird, 0, 2.5f, 1, 0.4f},
          {RoadProfileType::RightThird, 1, 2.5f, 1, 2}}) {
        // The part is chosen by currentX, not by targetX. Bound for 0 from -1 on LeftThird, the
        // character stops at -0.68 - 0.28 = -0.96. On RightThird from 0 it is left of the split
        // and stops at 0.68 - 0.28 = 0.4, but from 1 it is past the split and only the road's
        // limit of 2 holds it. Scale doubles the margin in the RightHalf row: 2 * 0.28 = 0.56.
        const RoadPositionData road(profile, 0, 10, 2);
        EXPECT_TRUE(road.HasHeightDifference);
        EXPECT_FLOAT_EQ(road.Clamp(currentX, targetX, scale), expected)
            << EnumName(profile) << " " << targetX;
    }
    EXPECT_FALSE(RoadPositionData(RoadProfileType::Slide, 0, 10, 2).HasHeightDifference);
}

TEST(RedeemCodes, EntriesByCodeAndByIndex)
{
    RedeemPopupSettings settings;
    // Two entries share 907 to show which one a lookup by code finds.
    settings.RedeemInfos = {{.RedeemCode = 40213, .PendantIndex = {1}, .Icon = {"egg0"}, .Name = "Sun"},
                            {.RedeemCode = 907, .PendantIndex = {2, 3}, .Icon = {"egg1"}, .Name = "Moon"},
                            {.RedeemCode = 907, .Name = "Echo"}};
    // The code is split into decimal digits, the highest first, and zeros inside it are kept.
    EXPECT_EQ(settings.GetRedeemCodes(0), (std::vector<int>{4, 0, 2, 1, 3}));
    EXPECT_EQ(settings.GetRedeemCodes(1), (std::vector<int>{9, 0, 7}));
    EXPECT_EQ(settings.GetCodeIndex(907), 1) << "the first entry with the code";
    EXPECT_EQ(settings.GetCodeIndex(40214), -1);
    EXPECT_TRUE(settings.EqualCode(40213));
    EXPECT_EQ(settings.GetName(0), "Sun");
    // Entry 0 does have "egg0" set, so the empty result comes from its index and not from missing
    // data.
    EXPECT_FALSE(settings.GetIcon(0)) << "the first entry shows no icon";
    EXPECT_EQ(settings.GetIcon(1).path, "egg1");
    EXPECT_EQ(settings.GetPendant(-3), std::vector<int>{1}) << "a negative index reads as the first";

    settings.SpecialSkinInfo = {
        {.Name = "Giant", .PendantIndex = 4, .SpecialAbility = Game::Models::SpecialAbility::BigSize},
        {.Name = "Ghost", .PendantIndex = 5, .SpecialAbility = Game::Models::SpecialAbility::IgnoreWall}};
    EXPECT_EQ(settings.GetSpecialSkinInfoPendantIndex("Ghost"), 5);
    EXPECT_EQ(settings.GetSpecialSkinInfoSpecialAbility("Giant"), Game::Models::SpecialAbility::BigSize);
    // Collects the names over many draws: both skins must turn up, and nothing else. Were each
    // equally likely, 40 draws would miss one about twice in 2^40 runs.
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(std::get<0>(settings.GetRandomSpecialSkinInfo()));
    EXPECT_EQ(drawn, (std::set<std::string>{"Ghost", "Giant"}));
}

TEST(AnimationClips, AClipIsNamedByItsModelAndTriggerAndTakesItsDefaults)
{
    // The clip reference, model and clip joined by "#", is kept whole in path. FadeTime and Speed
    // are given values unlike the defaults checked at the end.
    const auto settings = Json::Read<AnimationSettings>(
        R"({"_heroAnimationData": [{"Trigger": "PunchLeft", "AnimationClip": "stickman_hero#PunchLeft", "FadeTime": 0.1,
                                    "Speed": 1.5}],
            "_bossAnimationData": [], "_bigBossAnimationData": []})",
        Json::Form::Asset);
    // Must hold before element 0 is read.
    ASSERT_EQ(settings.HeroAnimationData().size(), 1u);
    EXPECT_EQ(settings.HeroAnimationData()[0].Trigger, Trigger::PunchLeft);
    EXPECT_EQ(settings.HeroAnimationData()[0].AnimationClip.path, "stickman_hero#PunchLeft");
    EXPECT_FLOAT_EQ(settings.HeroAnimationData()[0].Speed, 1.5f);
    EXPECT_TRUE(settings.BossAnimationData().empty());
    const AnimationData unset;
    EXPECT_FLOAT_EQ(unset.FadeTime, 0.25f);
    EXPECT_FLOAT_EQ(unset.Speed, 1);
}

} // namespace

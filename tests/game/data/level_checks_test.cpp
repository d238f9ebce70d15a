/*
 * Checks the rules that a level database must meet before it is played, and how a road gets its
 * type when it is saved. The rule tests build a small sound database from text, spoil one thing in
 * it and look for the place of the breach in the error message. The shipped database then goes
 * through the same validation, and each road that its levels use is saved again to show that
 * saving reproduces it. A last table gives the road type expected for chosen mobs, level types and
 * level numbers.
 */
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "game/data/level_checks.h"
#include "game/data/road_saving.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Game::DataTypes;

namespace {

/// Four regular levels on roads 1 to 4; road 4 (Center, 6 steps) stands in for Center roads in replays,
/// and road 2 has a lava pit with one lava cell on the pit's grid.
struct Fixture {
    // These values together with the texts below pass validation, so a case that spoils one of
    // them fails for that reason alone. Nine columns make 0 to 8 the valid range.
    Fixture()
    {
        settings.GridCellsX = 9;
        settings.GridSizeX = 0.5f;
        settings.GridSizeZ = 1;
        settings.CircleSize = 10;
        settings.ArenaSize = 20;
        settings.CircleMobsAmount = 12;
        settings.LavaStepX = 1;
        hero.SpeedScale = 1;
    }

    LevelsData Levels() const
    {
        // Doubled braces come out as single ones, while the inserted texts are not parsed for
        // braces and so are written with single ones.
        std::string text = fmt::format(R"({{
            "_difficultyData": [{{"_minLevel": 1, "_bossLevelDelta": 1, "_heroSpeed": 10}}{}],
            "_roadProfiles": [{{"_type": "Flat", "_mesh": "flat", "_colliderMesh": "flat"}}],
            "_levels": [{}],
            "_roads": [{}]}})",
                                       difficulty, levels, roads);
        return Engine::Json::Read<LevelsData>(text, Engine::Json::Form::Asset);
    }

    // Goes right after the first difficulty entry, so a text put here has to begin with a comma;
    // left empty, it adds no entry.
    std::string difficulty;
    std::string levels = R"({"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 1}]},
                            {"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 2}]},
                            {"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 3}]},
                            {"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 4}]})";
    // The mob on road 1 stands on the last column, 8, and on the last row that two steps allow, 4,
    // so one more in either direction is a breach.
    std::string roads =
        R"({"_id": 1, "_type": "Tutorial", "_profileType": "Flat", "Steps": 2, "HasLava": false,
            "_objects": [{"_type": "MobA", "_gridPosition": [8, 0, 4]}]},
           {"_id": 2, "_type": "Tutorial", "_profileType": "Flat", "Steps": 3, "HasLava": true,
            "_objects": [{"_type": "Lava", "_gridPosition": [4, 0, 8]}]},
           {"_id": 3, "_type": "Tutorial", "_profileType": "Flat", "Steps": 3, "HasLava": false, "_objects": []},
           {"_id": 4, "_type": "Center", "_profileType": "Flat", "Steps": 6, "HasLava": false, "_objects": []})";
    Game::Configs::BuildLevelSettings settings;
    Game::Configs::HeroSettings hero;
};

// Gives the message of the validation error, or an empty string if the database passes. Parsing
// happens inside the try as well, so a FileError from reading the text is reported the same way;
// an exception of another type escapes and fails the test.
std::string Check(const Fixture& fixture)
{
    try {
        Game::ValidateLevels(fixture.Levels(), fixture.settings, fixture.hero);
    } catch (const Engine::FileError& error) {
        return error.what();
    }
    return {};
}

// Changes the first match only, so a pattern must be long enough to hit the intended entry. A
// pattern that is not found fails the test, as the case would otherwise run on an unspoiled
// database. The function returns void because ASSERT_NE needs that.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(LevelChecks, ASoundDatabasePasses)
{
    EXPECT_EQ(Check(Fixture()), "");
}

TEST(LevelChecks, EachBreachNamesTheFileAndTheEntry)
{
    struct Case {
        const char* what;
        std::function<void(Fixture&)> spoil;
        std::vector<std::string> named;
    };
    // Each entry names its breach, spoils a fixture and lists texts that the message must contain.
    // For too few levels, the last "}," is the one that closes the third level, so cutting there
    // leaves three of the four required. The shortened Center road breaks the fourth level because
    // replays need a long road of its type. The added difficulty entry repeats level 1, where a
    // higher one is due.
    const Case cases[] = {
        {"a fractional column count",
         [](Fixture& f) { f.settings.GridCellsX = 8.5f; },
         {"BuildLevelSettings.json", "GridCellsX"}},
        {"no grid step",
         [](Fixture& f) { f.settings.GridSizeZ = 0; },
         {"BuildLevelSettings.json", "GridSizeZ"}},
        {"no mobs on a circle to divide by",
         [](Fixture& f) { f.settings.CircleMobsAmount = 0; },
         {"BuildLevelSettings.json", "CircleMobsAmount"}},
        {"a negative run-in",
         [](Fixture& f) { f.settings.RoadStartSize = -1; },
         {"BuildLevelSettings.json", "RoadStartSize"}},
        {"no speed scale", [](Fixture& f) { f.hero.SpeedScale = 0; }, {"HeroSettings.json", "SpeedScale"}},
        {"a column past the grid",
         [](Fixture& f) { Replace(f.roads, "[8, 0, 4]", "[9, 0, 4]"); },
         {"levels.json", "_roads[0] (road 1)._objects[0]._gridPosition"}},
        {"a row past the road's steps",
         [](Fixture& f) { Replace(f.roads, "[8, 0, 4]", "[8, 0, 5]"); },
         {"levels.json", "_roads[0] (road 1)._objects[0]"}},
        {"lava off the pit's grid",
         [](Fixture& f) { Replace(f.roads, "[4, 0, 8]", "[3, 0, 8]"); },
         {"levels.json", "_roads[1] (road 2)._objects[0]", "lava"}},
        {"lava on a road with no pit",
         [](Fixture& f) {
             Replace(f.roads, R"("Steps": 3, "HasLava": true)", R"("Steps": 3, "HasLava": false)");
         },
         {"levels.json", "_roads[1] (road 2)._objects[0]"}},
        {"a profile that is not there",
         [](Fixture& f) {
             // The id is part of the pattern because the rest of it occurs in roads 1 and 2 too,
             // and the first match would be road 1.
             Replace(f.roads, R"("_id": 3, "_type": "Tutorial", "_profileType": "Flat")",
                     R"("_id": 3, "_type": "Tutorial", "_profileType": "Slide")");
         },
         {"levels.json", "_roads[2] (road 3)._profileType"}},
        {"too few regular levels",
         [](Fixture& f) { f.levels = f.levels.substr(0, f.levels.rfind("},") + 1); },
         {"levels.json", "_levels", "at least 4"}},
        {"a replayed road type with no long road",
         [](Fixture& f) { Replace(f.roads, R"("Steps": 6)", R"("Steps": 4)"); },
         {"levels.json", "_levels[3].Segments[0]", "road 4"}},
        {"a difficulty table out of order",
         [](Fixture& f) { f.difficulty = R"(, {"_minLevel": 1, "_bossLevelDelta": 2, "_heroSpeed": 12})"; },
         {"levels.json", "_difficultyData[1]._minLevel"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one breach from hiding the next.
        Fixture fixture;
        c.spoil(fixture);
        const std::string message = Check(fixture);
        for (const std::string& part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
    }
}

} // namespace

namespace {

using ShippedLevels = Testing::EngineTest;

TEST_F(ShippedLevels, PassTheChecksAndAreSavedAsTheEditorSavesThem)
{
    const auto levels = Engine::Resources::Load<LevelsData>("levels");
    EXPECT_NO_THROW(Game::ValidateLevels(*levels,
                                         *Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>(),
                                         *Game::Configs::LoadSettings<Game::Configs::HeroSettings>()));
    EXPECT_GE(levels->GetTotalLevels(Game::Constants::LevelType::Regular), 5);
    // Saving each road again in the level that uses it changes nothing.
    int regular = 0;
    // The counter is the number of regular levels before this one. It goes up after the segments,
    // so every road of a level is saved with that level's own number, counted from 0.
    for (const auto& level : levels->_levels) {
        for (const auto& segment : level->Segments) {
            if (segment.Type() != LevelSegmentType::Road)
                continue;
            const auto& road = levels->GetRoadData(segment.Value());
            // Only the id is carried over, so the type and the objects compared below are the ones
            // that SaveRoad worked out.
            RoadData again(road->Id());
            // Saving a reversed copy shows that SaveRoad sorts the objects itself; the written
            // texts match only if the order matches too.
            auto shuffled = road->Objects();
            std::reverse(shuffled.begin(), shuffled.end());
            SaveRoad(again, shuffled, level->Type, regular);
            EXPECT_EQ(again.Type(), road->Type()) << "road " << road->Id();
            EXPECT_EQ(Engine::Json::Write(again.Objects()), Engine::Json::Write(road->Objects()))
                << "road " << road->Id();
        }
        regular += level->Type == Game::Constants::LevelType::Regular;
    }
}

TEST(RoadSaving, TypesARoadByItsLevelAndItsFirstHeroColouredMob)
{
    using Game::Constants::LevelType;
    const auto at = [](LevelObjectType type, float x, float z) { return LevelObjectData(type, {x, 0, z}); };
    struct Case {
        std::vector<LevelObjectData> objects;
        LevelType levelType;
        int number;
        RoadType saved;
    };
    // Regular level 2 still gives Tutorial, while from 3 on the column of the first MobA decides:
    // 4 is Center, 2 Left and 6 Right. With no MobA, the road of MobB and a gem is Bonus and the
    // one of MobC alone is Unknown. Gem-rush and creative levels pass on their own type, even for
    // a road with no objects.
    const Case cases[] = {
        {{at(LevelObjectType::MobA, 4, 0)}, LevelType::Regular, 2, RoadType::Tutorial},
        // Column 4 is met first in the grid's order, before column 0 two rows on.
        {{at(LevelObjectType::MobA, 0, 2), at(LevelObjectType::MobB, 8, 0), at(LevelObjectType::MobA, 4, 1)},
         LevelType::Regular,
         3,
         RoadType::Center},
        {{at(LevelObjectType::MobA, 2, 5)}, LevelType::Regular, 7, RoadType::Left},
        {{at(LevelObjectType::MobA, 6, 5)}, LevelType::Regular, 7, RoadType::Right},
        {{at(LevelObjectType::MobB, 4, 0), at(LevelObjectType::Gem, 4, 1)},
         LevelType::Regular,
         3,
         RoadType::Bonus},
        {{at(LevelObjectType::MobC, 4, 0)}, LevelType::Regular, 3, RoadType::Unknown},
        {{at(LevelObjectType::MobA, 4, 0)}, LevelType::GemRush, 0, RoadType::GemRush},
        {{}, LevelType::Creative, 9, RoadType::Creative},
    };
    for (const Case& c : cases) {
        RoadData road(1);
        SaveRoad(road, c.objects, c.levelType, c.number);
        EXPECT_EQ(road.Type(), c.saved) << static_cast<int>(c.saved);
        // Starting at 1 gives each object a predecessor and skips roads with fewer than two
        // objects. Equal rows are allowed.
        for (size_t i = 1; i < road.Objects().size(); ++i)
            EXPECT_LE(road.Objects()[i - 1].GridPosition().z, road.Objects()[i].GridPosition().z);
    }
}

} // namespace

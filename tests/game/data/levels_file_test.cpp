#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "game/data/levels_file.h"
#include "support/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace Game::DataTypes;
using Game::Constants::LevelType;

namespace {

/// Four regular levels on roads 3, 1, 2 and 4, the roads listed out of the order of their ids; road 4
/// (Center, 6 steps) is the one long road that stands in for the fourth level's road in replays.
LevelsData Database()
{
    return Engine::Json::Read<LevelsData>(R"({
        "_difficultyData": [{"_minLevel": 1, "_bossLevelDelta": 1, "_heroSpeed": 10}],
        "_roadProfiles": [{"_type": "Flat", "_mesh": "flat", "_colliderMesh": "flat"}],
        "_levels": [
            {"Id": 5, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 3}]},
            {"Id": 5, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 1}, {"_type": "Painter", "_value": 0}]},
            {"Id": 5, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 2}]},
            {"Id": 5, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 4}]}],
        "_roads": [
            {"_id": 4, "_type": "Center", "_profileType": "Flat", "Steps": 6, "HasLava": false, "_objects": []},
            {"_id": 2, "_type": "Tutorial", "_profileType": "Flat", "Steps": 3, "HasLava": false, "_objects": []},
            {"_id": 1, "_type": "Tutorial", "_profileType": "Flat", "Steps": 2, "HasLava": false,
             "_objects": [{"_type": "MobA", "_gridPosition": [8, 0, 4]}]},
            {"_id": 3, "_type": "Tutorial", "_profileType": "Flat", "Steps": 3, "HasLava": false, "_objects": []}]})",
                                          Engine::Json::Form::Asset);
}

struct Settings {
    Settings()
    {
        build.GridCellsX = 9;
        build.GridSizeX = 0.5f;
        build.GridSizeZ = 1;
        build.CircleSize = 10;
        build.ArenaSize = 20;
        build.CircleMobsAmount = 12;
        build.LavaStepX = 1;
        hero.SpeedScale = 1;
    }
    Game::Configs::BuildLevelSettings build;
    Game::Configs::HeroSettings hero;
};

TEST(LevelsFile, TheProjectsOwnDatabaseIsWrittenBackByteForByte)
{
    const std::string path = Testing::AssetsFolder() + "/levels.json";
    const std::string text = Engine::Files::Read(path);
    EXPECT_EQ(Game::LevelsFileText(Engine::Json::ReadFile<LevelsData>(path)), text);
}

TEST(LevelsFile, LevelsAreNumberedByPositionAndRoadsOrderedByIdSoARewriteChangesNothing)
{
    Testing::TemporaryFolder folder;
    const Settings settings;
    LevelsData levels = Database();
    levels.Initialize();
    // A level the editor appends has no number yet, and its road comes last.
    auto road = levels.CreateRoadData();
    road->Steps = 2;
    levels.CreateNewLevel(LevelType::GemRush)->Segments.emplace_back(LevelSegmentType::Road, road->Id());

    const auto report = Game::WriteLevelsFile(levels, folder / "levels.json", settings.build, settings.hero);
    EXPECT_EQ(report.Error, "");
    EXPECT_EQ(report.Warning, "");
    const std::string first = Engine::Files::Read(folder / "levels.json");
    const auto written = Engine::Json::Read<LevelsData>(first, Engine::Json::Form::Asset);
    ASSERT_EQ(written._levels.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(written._levels[size_t(i)]->Id, i);
    EXPECT_EQ(written._levels[4]->Type, LevelType::GemRush);
    std::vector<int> ids;
    for (const auto& r : written._roads)
        ids.push_back(r->Id());
    EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5}));
    // The database in memory keeps its own order.
    EXPECT_EQ(levels._roads.front()->Id(), 4);

    // Read back as the editor reads it at its next start, and saved unchanged.
    LevelsData reread = written;
    reread.Initialize();
    Game::WriteLevelsFile(reread, folder / "levels.json", settings.build, settings.hero);
    EXPECT_EQ(Engine::Files::Read(folder / "levels.json"), first);
}

TEST(LevelsFile, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    Testing::TemporaryFolder folder;
    const Settings settings;
    const std::string path = folder / "levels.json";
    Engine::Files::Write(path, "old");
    // The draft that the write replaces the file with cannot be made.
    std::filesystem::create_directory(path + "." + std::to_string(getpid()) + ".tmp");
    const auto report = Game::WriteLevelsFile(Database(), path, settings.build, settings.hero);
    EXPECT_NE(report.Error.find("levels.json"), std::string::npos) << report.Error;
    EXPECT_EQ(Engine::Files::Read(path), "old");

    const auto nowhere =
        Game::WriteLevelsFile(Database(), path + "/levels.json", settings.build, settings.hero);
    EXPECT_NE(nowhere.Error, "");
    EXPECT_EQ(Engine::Files::Read(path), "old");
}

TEST(LevelsFile, ADatabaseTheGameWouldRefuseIsStillWrittenWithAWarningOfWhatToMend)
{
    Testing::TemporaryFolder folder;
    const Settings settings;
    LevelsData levels = Database();
    levels.Initialize();
    // The long road shortened: the fourth level, replayed, has no road of its type to stand in.
    levels.GetRoadData(4)->Steps = 4;
    const auto report = Game::WriteLevelsFile(levels, folder / "levels.json", settings.build, settings.hero);
    EXPECT_EQ(report.Error, "");
    EXPECT_NE(report.Warning.find("_levels[3].Segments[0]: road 4"), std::string::npos) << report.Warning;
    EXPECT_EQ(Engine::Files::Read(folder / "levels.json"), Game::LevelsFileText(levels));

    // A segment naming a road that is not there is named too.
    levels.GetRoadData(4)->Steps = 6;
    levels._levels[1]->Segments.emplace_back(LevelSegmentType::Road, 77);
    EXPECT_NE(Game::LevelsWarning(levels, settings.build, settings.hero).find("no road 77"),
              std::string::npos);
}

} // namespace

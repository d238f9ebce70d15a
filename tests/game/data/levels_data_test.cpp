#include "engine/core/files.h"
#include "game/data/levels_data.h"
#include "support/engine_test.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::DataTypes;
using namespace Testing;

namespace {

/// Ten regular levels, each on one road of its own (road i for level i), and two gem-rush levels.
/// Roads 0 to 9 alternate Left and Center, six steps long; 20 is a four-step Left road, 21 a long Bonus
/// road with lava, 22 a long Bonus road, 23 and 24 long gem-rush roads, 25 a long road of no type.
class LevelDatabase : public testing::Test {
protected:
    // Initialize comes last because it works on the finished lists. The ids jump from 9 to 20, so
    // a road's id is not its position in the list, and a look-up by position would fail.
    LevelDatabase()
    {
        for (int i = 0; i < 10; ++i) {
            AddRoad(i, i % 2 == 0 ? RoadType::Left : RoadType::Center, 6);
            AddLevel(LevelType::Regular, {i});
        }
        AddRoad(20, RoadType::Left, 4);
        AddRoad(21, RoadType::Bonus, 8, true);
        AddRoad(22, RoadType::Bonus, 5);
        AddRoad(23, RoadType::GemRush, 6);
        AddRoad(24, RoadType::GemRush, 6);
        AddRoad(25, RoadType::Unknown, 6);
        AddLevel(LevelType::GemRush, {23, 24});
        AddLevel(LevelType::GemRush, {24});
        levels.Initialize();
    }

    void AddRoad(int id, RoadType type, int steps, bool hasLava = false)
    {
        auto road = std::make_shared<RoadData>(id);
        road->SetType(type);
        road->Steps = steps;
        road->HasLava = hasLava;
        levels._roads.push_back(road);
    }

    void AddLevel(LevelType type, std::vector<int> roads)
    {
        auto level = std::make_shared<LevelData>();
        level->Type = type;
        for (int road : roads)
            level->Segments.emplace_back(LevelSegmentType::Road, road);
        // The closing wall gives every level a segment that is not a road, which code collecting
        // roads must pass over.
        level->Segments.emplace_back(LevelSegmentType::Wall, 0);
        levels._levels.push_back(level);
    }

    /// The regular level that a number plays, as its index among the authored levels.
    int Played(int number) const { return levels.GetLevelData(number, LevelType::Regular)->Id; }

    /// The roads that building a level takes, with substitution on.
    std::vector<int> RoadsBuilt(const LevelData& level)
    {
        // Each call to GetRandomRoadData takes the next road of a bundle, so calling this twice
        // for one level gives different roads unless the indices are set again in between.
        std::vector<int> roads;
        for (const auto& segment : level.Segments)
            if (segment.Type() == LevelSegmentType::Road)
                roads.push_back(levels.GetRandomRoadData(segment.Value())->Id());
        return roads;
    }

    LevelsData levels;
};

TEST_F(LevelDatabase, ReplaysLevelsFromTheFourthOnInAFixedOrder)
{
    for (int number = 0; number < 10; ++number)
        EXPECT_EQ(Played(number), number);
    // Seed 1 orders levels 3 to 9 as 7 8 9 6 5 3 4; number n plays entry n mod 7, not n − 10.
    struct Case {
        int number, level, iteration;
    };
    // Number 10 gives 10 mod 7 = 3, and entry 3 of the order is level 6. The iteration is the
    // number divided by 7, rounded down: 13 gives 1 and 14 gives 2.
    for (auto [number, level, iteration] :
         {Case{10, 6, 1}, {11, 5, 1}, {13, 4, 1}, {14, 7, 2}, {20, 4, 2}, {21, 7, 3}, {700, 7, 100}}) {
        EXPECT_EQ(Played(number), level) << number;
        EXPECT_EQ(levels.GetRegularLevelIteration(number), iteration) << number;
    }
    for (int number = 10; number < 40; ++number)
        EXPECT_GE(Played(number), 3) << number;
    // Still 0, although 9 / 7 is 1: the ten authored levels come first, and only numbers past them
    // count as replays.
    EXPECT_EQ(levels.GetRegularLevelIteration(9), 0);
    EXPECT_EQ(levels.GetLevelData(-1, LevelType::Regular)->Id, 9) << "a negative number wraps from the end";
    // 12 mod 10 is 2. The shuffled order would give entry 5, level 3, so big bosses do not use it.
    EXPECT_EQ(levels.GetLevelData(12, LevelType::BigBoss)->Id, 2) << "a big boss wraps the authored list";
    // 3 mod 2 picks the second gem-rush level, which stands at position 11 in the whole list.
    EXPECT_EQ(levels.GetLevelData(3, LevelType::GemRush)->Id, 11);
    EXPECT_EQ(levels.GetLevelData(0, static_cast<LevelType>(9)), nullptr);
    EXPECT_EQ(levels.GetTotalLevels(LevelType::BigBoss), 10);
    EXPECT_EQ(levels.GetTotalLevels(static_cast<LevelType>(9)), 0);
}

TEST_F(LevelDatabase, AReplayBuildsTheRoadsThatFollowThoseOfTheEarlierEntries)
{
    // Long roads by seed 1: Left 2 8 0 4 6, Center 5 7 9 1 3. Number 10 + 7q + r starts every bundle at q,
    // then one further for each road of replay entries 0 to r − 1 (7 C, 8 L, 9 C, 6 L, ...).
    struct Case {
        int number, level, road;
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Take 14, where q is 0 and r is 4: the entries before it, 7, 8, 9 and 6, use two Center
        // and two Left roads. Its own level 7 needs a Center road, and the bundle 5 7 9 1 3 at
        // index 2 gives 9.
        for (auto [number, level, road] : {Case{10, 6, 2},
                                           {11, 5, 7},
                                           {12, 3, 7},
                                           {13, 4, 8},
                                           {14, 7, 9},
                                           {17, 6, 8},
                                           {18, 5, 9},
                                           {24, 6, 0}}) {
            // Sets the indices from the number alone, so the cases may skip numbers and the roads
            // taken by the case before do not shift the result. It has to run before the roads are
            // built.
            levels.UpdateRoadIndices(number);
            const auto played = levels.GetLevelData(number, LevelType::Regular);
            EXPECT_EQ(played->Id, level) << number;
            EXPECT_EQ(RoadsBuilt(*played), std::vector<int>{road}) << number << ", pass " << pass;
        }
        // Initializing again must bring back the same orders, or the second pass would fail.
        levels.Initialize();
    }
}

TEST_F(LevelDatabase, OnlyLongRoadsOfTheTypeStandIn)
{
    std::vector<int> lefts;
    // Ten draws from a bundle of five show that it starts over after its last road.
    for (int i = 0; i < 10; ++i)
        lefts.push_back(levels.GetRandomRoadData(RoadType::Left)->Id());
    EXPECT_EQ(lefts, (std::vector<int>{2, 8, 0, 4, 6, 2, 8, 0, 4, 6}))
        << "the four-step road 20 never stands in";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(levels.GetRandomRoadData(21)->Id(), 22) << "a Bonus road with lava never stands in";
    EXPECT_EQ(levels.GetRandomRoadData(25)->Id(), 25) << "a road of no type is built as authored";
    // A type without a long road gives null, whereas an id that does not exist, as below, throws.
    EXPECT_EQ(levels.GetRandomRoadData(RoadType::Tutorial), nullptr);
    EXPECT_FALSE(ErrorOf([&] { levels.GetRandomRoadData(99); }).empty());
}

TEST_F(LevelDatabase, GemRushReplaysCountTheRoadsOfTheEarlierGemRushLevels)
{
    // Gem-rush roads by seed 1: 24 23. Level 0 has two roads, so level 1 starts the bundle at 2.
    struct Case {
        int number;
        std::vector<int> roads;
    };
    // Number 1 starts at index 2, which wraps to 0 in a bundle of two roads, so it gets 24 again.
    // Numbers 2 and 5 wrap to levels 0 and 1.
    for (const auto& [number, roads] : {Case{0, {24, 23}}, {1, {24}}, {2, {24, 23}}, {5, {24}}}) {
        levels.UpdateGemRushRoadIndices(number);
        EXPECT_EQ(RoadsBuilt(*levels.GetLevelData(number, LevelType::GemRush)), roads) << number;
    }
}

TEST_F(LevelDatabase, TheEditorAddsLevelsAndRoads)
{
    const auto bigBoss = levels.CreateNewLevel(LevelType::BigBoss);
    EXPECT_EQ(levels.GetTotalLevels(LevelType::Regular), 11) << "a new big-boss level joins the regular list";
    EXPECT_EQ(levels.GetEditorLevelData(10, LevelType::BigBoss), bigBoss);
    EXPECT_EQ(levels.CreateNewLevel(static_cast<LevelType>(7)), nullptr);
    // The list has gem-rush levels 0 and 1, so 2 throws here, while GetLevelData would wrap it to
    // 0.
    EXPECT_FALSE(ErrorOf([&] { levels.GetEditorLevelData(2, LevelType::GemRush); }).empty())
        << "the editor's look-up does not wrap";

    const auto road = levels.CreateRoadData();
    EXPECT_EQ(road->Id(), 26) << "one above the highest id";
    EXPECT_EQ(levels.GetRoadData(26), road);
    // The second id is one higher, which shows that the first new road has already joined the
    // list.
    EXPECT_EQ(levels.CreateRoadData()->Id(), 27);
}

TEST(LevelDatabaseLimits, TooFewLevelsToReplayGiveNoLevelRatherThanACrash)
{
    LevelsData levels;
    // Replays begin with the fourth level, so three levels leave nothing to shuffle and no count
    // to divide by. The look-ups have to answer null or 0, and the updates have to return even for
    // the largest int.
    for (int i = 0; i < 3; ++i)
        levels._levels.push_back(std::make_shared<LevelData>());
    levels.Initialize();
    EXPECT_EQ(levels.GetLevelData(3, LevelType::Regular), nullptr);
    EXPECT_EQ(levels.GetRegularLevelIteration(5), 0);
    levels.UpdateRoadIndices(5);
    levels.UpdateGemRushRoadIndices(INT32_MAX);
    EXPECT_EQ(levels.GetRandomRoadData(RoadType::GemRush), nullptr);
}

class LevelDatabaseFile : public EngineTest {
protected:
    // The folder is set before the restart, so that the new run reads its assets from there. The
    // temporary folder is a member and therefore exists before this body runs.
    LevelDatabaseFile()
    {
        device.assetsFolder = assets.Path();
        Restart();
    }

    /// The message of loading "levels.json" with these roads and levels.
    std::string ErrorOfLoading(const std::string& roads, const std::string& levels)
    {
        // Every call overwrites the same file, so each check loads just the texts it was given; a
        // load without a fault gives an empty message.
        Files::Write(
            assets / "levels.json",
            fmt::format(R"({{"_difficultyData": [], "_levels": [{}], "_roadProfiles": [], "_roads": [{}]}})",
                        levels, roads));
        return ErrorOf([] { LevelsData::LoadResource("levels"); });
    }

    TemporaryFolder assets;
};

TEST_F(LevelDatabaseFile, AFaultNamesTheFileAndTheField)
{
    const std::string road =
        R"({"_id": 4, "_type": "Left", "_profileType": "Flat", "_objects": [], "Steps": 5,
                                 "HasLava": false})";
    const std::string level = R"({"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 4}]})";
    const std::string path = assets / "levels.json";
    EXPECT_EQ(ErrorOfLoading(road, level), "");
    EXPECT_EQ(ErrorOfLoading(road + "," + road, level), path + ": _roads[1]._id: the id 4 is given twice");
    // The wall's value 9 matches no road either, yet the message points at segment 1: values are
    // looked up as road ids for Road segments only.
    EXPECT_EQ(ErrorOfLoading(road, level + "," + R"({"Id": 1, "Type": "Regular", "Segments": [
                                                   {"_type": "Wall", "_value": 9}, {"_type": "Road", "_value": 5}]})"),
              path + ": _levels[1].Segments[1]._value: there is no road 5");
    const std::string wrongType = ErrorOfLoading(R"({"_id": 4, "_type": "Sideways", "_profileType": "Flat",
                                                     "_objects": [], "Steps": 5, "HasLava": false})",
                                                 level);
    EXPECT_TRUE(wrongType.starts_with(path + ": ")) << wrongType;
    EXPECT_NE(wrongType.find("_type"), std::string::npos) << wrongType;
}

} // namespace

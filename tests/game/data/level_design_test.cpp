/*
 * Checks the shipped levels as a design: how many there are, that they differ, how they teach and
 * whether their roads can be swapped in replays. The fixture loads and initializes the database
 * for each test, and the tests then walk from levels to segments to the roads and objects that
 * these point at. A failure here usually means that the level data has changed, so the messages
 * name the level or road concerned.
 */
#include "engine/storage/json.h"
#include "game/data/levels_data.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace Game::DataTypes;
using Game::Constants::LevelType;

namespace {

/// The level database that the game ships, read as the game reads it.
class LevelDesign : public testing::Test {
protected:
    // The file is parsed in the initializer list and Initialize runs before a test body, so each
    // test looks levels and roads up in a prepared database.
    LevelDesign() : levels(Engine::Json::ReadFile<LevelsData>(Testing::AssetsFolder() + "/levels.json"))
    {
        levels.Initialize();
    }

    /// A road as a player meets it: its profile and what stands on it where.
    using Drawing = std::pair<RoadProfileType, std::set<std::tuple<float, float, float, LevelObjectType>>>;

    // Collects the objects into a set, so their order in the file does not matter and two equal
    // objects on one cell count once. The id, the type and the number of steps stay out, so roads
    // that differ only in these are alike.
    Drawing DrawingOf(int roadId)
    {
        const auto road = levels.GetRoadData(roadId);
        Drawing drawing{road->ProfileType(), {}};
        for (const LevelObjectData& object : road->Objects()) {
            const Engine::Vec3 p = object.GridPosition();
            drawing.second.insert({p.x, p.y, p.z, object.Type()});
        }
        return drawing;
    }

    LevelsData levels;
};

TEST_F(LevelDesign, HoldAllTheLevelsThatTheGameAndTheDeveloperPanelOffer)
{
    // The counts are exact: adding or removing a level in the data means changing them here.
    EXPECT_EQ(levels.GetTotalLevels(LevelType::Regular), 49);
    EXPECT_EQ(levels.GetTotalLevels(LevelType::GemRush), 8);
    EXPECT_EQ(levels.GetTotalLevels(LevelType::Creative), 2);
}

TEST_F(LevelDesign, TogetherUseEverySegmentThatBuildsSomethingEveryObstacleAndEveryProfile)
{
    std::set<LevelSegmentType> segments;
    std::set<int> obstacles;
    std::set<RoadProfileType> profiles;
    std::set<LevelObjectType> objects;
    for (const auto& level : levels._levels)
        for (const LevelSegmentData& segment : level->Segments) {
            segments.insert(segment.Type());
            if (segment.Type() == LevelSegmentType::Obstacle)
                obstacles.insert(segment.Value());
            if (segment.Type() != LevelSegmentType::Road)
                continue;
            const auto road = levels.GetRoadData(segment.Value());
            profiles.insert(road->ProfileType());
            for (const LevelObjectData& object : road->Objects())
                objects.insert(object.Type());
        }
    // Comparing whole sets fails both for a kind that no level uses and for one that is not
    // expected.
    EXPECT_EQ(segments, (std::set{LevelSegmentType::Road, LevelSegmentType::Painter, LevelSegmentType::Wall,
                                  LevelSegmentType::Obstacle, LevelSegmentType::RotatingCircle,
                                  LevelSegmentType::GemsCircle}))
        << "a fork builds nothing and the editor does not keep it";
    EXPECT_EQ(obstacles, (std::set{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(profiles.size(), 7u);
    EXPECT_EQ(objects, (std::set{LevelObjectType::MobA, LevelObjectType::MobB, LevelObjectType::MobC,
                                 LevelObjectType::Gem, LevelObjectType::Lava}))
        << "the game places its own keys";
}

TEST_F(LevelDesign, NoTwoLevelsAndNoTwoRoadsAreAlike)
{
    // The drawing is the key and the road id the value. When the key is taken, emplace stores
    // nothing and returns the earlier entry, so the message can name both roads.
    std::map<Drawing, int> roads;
    for (const auto& road : levels._roads) {
        const auto [other, isNew] = roads.emplace(DrawingOf(road->Id()), road->Id());
        EXPECT_TRUE(isNew) << "road " << road->Id() << " is drawn as road " << other->second;
    }
    using Layout = std::vector<std::tuple<LevelSegmentType, int, Drawing>>;
    // The level type belongs to the key, so a regular and a gem-rush level may share a layout.
    std::map<std::pair<LevelType, Layout>, int> layouts;
    for (const auto& level : levels._levels) {
        Layout layout;
        // A road is represented by its drawing, with 0 in place of its id, so levels cannot pass
        // as different just by using two roads that look the same. Other segments keep their value
        // and get an empty drawing.
        for (const LevelSegmentData& segment : level->Segments)
            layout.emplace_back(
                segment.Type(), segment.Type() == LevelSegmentType::Road ? 0 : segment.Value(),
                segment.Type() == LevelSegmentType::Road ? DrawingOf(segment.Value()) : Drawing{});
        const auto [other, isNew] = layouts.emplace(std::pair{level->Type, layout}, level->Id);
        EXPECT_TRUE(isNew) << "level " << level->Id << " is level " << other->second;
    }
}

TEST_F(LevelDesign, TheFirstLevelsBringOneNewThingAtATime)
{
    // What a player learns: each colour, each kind of segment, gems, lava, troughs and split roads.
    const auto things = [this](const LevelData& level) {
        // A set, since one thing can turn up many times in a level; gems count once whether they
        // come from a circle or lie on a road.
        std::set<std::string> found;
        for (const LevelSegmentData& segment : level.Segments) {
            switch (segment.Type()) {
            case LevelSegmentType::Painter: found.insert("painters"); break;
            case LevelSegmentType::Wall: found.insert("walls"); break;
            case LevelSegmentType::Obstacle: found.insert("obstacles"); break;
            case LevelSegmentType::RotatingCircle: found.insert("turntables"); break;
            case LevelSegmentType::GemsCircle: found.insert("gems"); break;
            default: break;
            }
            if (segment.Type() != LevelSegmentType::Road)
                continue;
            const auto road = levels.GetRoadData(segment.Value());
            const RoadProfileType profile = road->ProfileType();
            if (profile == RoadProfileType::Slide || profile == RoadProfileType::DoubleSlide)
                found.insert("troughs");
            else if (profile != RoadProfileType::Flat)
                found.insert("split roads");
            // The last branch takes every type not named before it, so a new kind of object would
            // be counted as lava until it gets a branch of its own.
            for (const LevelObjectData& object : road->Objects())
                found.insert(object.Type() == LevelObjectType::MobA   ? "the hero's colour"
                             : object.Type() == LevelObjectType::MobB ? "a second colour"
                             : object.Type() == LevelObjectType::MobC ? "a third colour"
                             : object.Type() == LevelObjectType::Gem  ? "gems"
                                                                      : "lava");
        }
        return found;
    };
    // Carries over from level to level, so a thing is new only in the first level that shows it.
    // If level 0 has painters and level 1 has painters and walls, level 1 brings just the walls.
    std::set<std::string> known;
    for (int number = 0; number < levels.GetTotalLevels(LevelType::Regular); ++number) {
        std::vector<std::string> brought;
        for (const std::string& thing : things(*levels.GetEditorLevelData(number, LevelType::Regular)))
            if (known.insert(thing).second)
                brought.push_back(thing);
        EXPECT_LE(brought.size(), 1u) << "level " << number << " brings " << testing::PrintToString(brought);
    }
    // Five kinds from segments, two from road profiles and four more from objects, gems being
    // counted already, make 11. This also fails if a thing is never taught.
    EXPECT_EQ(known.size(), 11u) << testing::PrintToString(known);
}

TEST_F(LevelDesign, EveryRoadOfAReplayHasOthersToStandInForIt)
{
    // Replays play the regular levels from the fourth on, each typed road swapped for a long road of its
    // type: every such type needs several, and the bonus roads some without lava.
    std::map<RoadType, std::set<int>> standIns;
    // Gathers the roads by type under the limits that the replay's own choice keeps: enough steps
    // and, for Bonus roads, no lava.
    for (const auto& road : levels._roads)
        if (road->Steps >= LevelsData::MinStepsForRandomizer &&
            !(road->Type() == RoadType::Bonus && road->HasLava))
            standIns[road->Type()].insert(road->Id());
    for (int number = LevelsData::RandomizeFromLevel; number < levels.GetTotalLevels(LevelType::Regular);
         ++number)
        for (const LevelSegmentData& segment :
             levels.GetEditorLevelData(number, LevelType::Regular)->Segments)
            if (segment.Type() == LevelSegmentType::Road) {
                // Roads of type Unknown are exempt because a replay builds them as authored. For a
                // type with no long road the index operator makes an empty set, whose size of 0
                // fails the check.
                const RoadType type = levels.GetRoadData(segment.Value())->Type();
                EXPECT_TRUE(type == RoadType::Unknown || standIns[type].size() >= 3)
                    << "level " << number << ", road " << segment.Value();
            }
    // These two are checked by name, whether or not a regular level above uses them.
    EXPECT_GE(standIns[RoadType::Bonus].size(), 3u);
    EXPECT_GE(standIns[RoadType::GemRush].size(), 3u);
}

TEST_F(LevelDesign, EveryWallInAReplayStandsAfterAGentleRoad)
{
    // A wall needs most of the green before it. In a replay its road is swapped for another of the same
    // type, so walls stand right after roads whose first green is on the right, and every such road lets
    // a careful run take nearly all of a long green line: no lava, the other colours three columns or more
    // from it, and green on 20 rows at least, so that the few a run misses at the start cost little. Nor
    // is it split: a hero that comes onto the other part cannot cross to the green.
    const auto isGentle = [](const RoadData& road) {
        const RoadProfileType profile = road.ProfileType();
        if (profile != RoadProfileType::Flat && profile != RoadProfileType::Slide &&
            profile != RoadProfileType::DoubleSlide)
            return false;
        // Holds distinct rows, so several greens side by side count as one row; exactly 20 rows
        // are enough.
        std::set<float> rows;
        for (const LevelObjectData& object : road.Objects())
            if (object.Type() == LevelObjectType::MobA)
                rows.insert(object.GridPosition().z);
        if (road.HasLava || rows.size() < 20)
            return false;
        // Compares each green with each mob of another colour and rejects the road if a pair is at
        // most two rows and less than three columns apart. A green at column 6, row 10 and a MobB
        // at column 4, row 12 are too close; at column 3 the MobB would be far enough away.
        for (const LevelObjectData& green : road.Objects())
            for (const LevelObjectData& other : road.Objects())
                if (green.Type() == LevelObjectType::MobA &&
                    (other.Type() == LevelObjectType::MobB || other.Type() == LevelObjectType::MobC) &&
                    std::abs(green.GridPosition().z - other.GridPosition().z) <= 2 &&
                    std::abs(green.GridPosition().x - other.GridPosition().x) < 3)
                    return false;
        return true;
    };
    // Covers every Right road, not just those before a wall, as a swap may bring in another road
    // of that type.
    for (const auto& road : levels._roads)
        if (road->Type() == RoadType::Right)
            EXPECT_TRUE(isGentle(*road)) << "road " << road->Id();
    for (int number = LevelsData::RandomizeFromLevel; number < levels.GetTotalLevels(LevelType::Regular);
         ++number) {
        const auto& segments = levels.GetEditorLevelData(number, LevelType::Regular)->Segments;
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].Type() != LevelSegmentType::Wall)
                continue;
            // Has to stop the test, not merely record a failure: i is unsigned, so i - 1 at 0
            // would wrap round and read far outside the list.
            ASSERT_GT(i, 0u) << "level " << number;
            const LevelSegmentData& before = segments[i - 1];
            // A wall may follow a wall, because that earlier wall has been through the same check;
            // a row of walls thus leads back to a Right road.
            EXPECT_TRUE(before.Type() == LevelSegmentType::Wall ||
                        (before.Type() == LevelSegmentType::Road &&
                         levels.GetRoadData(before.Value())->Type() == RoadType::Right))
                << "level " << number << ", segment " << i;
        }
    }
}

} // namespace

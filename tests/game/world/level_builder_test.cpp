#include "level_scene.h"

#include <algorithm>
#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;

namespace {

class LevelBuilder : public LevelScene {
protected:
    /// Each road position as its start and end.
    std::vector<std::pair<float, float>> Roads() const
    {
        std::vector<std::pair<float, float>> roads;
        for (const auto& road : model.RoadPositions)
            roads.emplace_back(road.StartZ, road.EndZ);
        return roads;
    }
};

TEST_F(LevelBuilder, LaysTheTrackOutWithRunInKeyRoadRunOutAndArena)
{
    settings.FirstSegmentScale = 6;
    heroSettings.SpeedScale = 2;
    UseLevels(Levels({{1}, {1, 2}}) + R"(, "_roads": [)" + Road(1, "Flat", 3, {{"MobB", 4, 0, 5}}) + ", " +
              Road(2, "Flat", 2, {}) + "]");
    Start();

    // Level 0: no run-in; the key's road comes before the only road, which is 2 + 5 + 3 long.
    Load(0);
    using Z = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Roads(), (Z{{0, 8}, {8, 28}, {28, 44}}));
    EXPECT_TRUE(dynamic_cast<StartCircleView*>(Segments().front()));
    EXPECT_TRUE(dynamic_cast<ArenaView*>(Segments().back()));
    EXPECT_EQ(Segments().back()->GetEntity().LocalPosition().z, 44) << "the arena does not advance z";
    EXPECT_TRUE(IsNear(bossView->GetEntity().LocalPosition(), {0, 0, 54}));
    EXPECT_TRUE(IsNear(model.BossPosition, {0, 0, 54}));
    // A mob 5 cells in, after the run-in of 2: both stretched by the speed scale.
    ASSERT_EQ(Mobs().size(), 1u);
    EXPECT_TRUE(IsNear(Mobs()[0]->GetEntity().LocalPosition(), {0, 0, 8 + (2 + 5) * 2.0f}));

    // Level 1: a run-in of 6, then road 1, the key's road before the last road, and the run-out.
    Load(1);
    EXPECT_EQ(Roads(), (Z{{0, 12}, {12, 32}, {32, 40}, {40, 50}, {50, 66}}));
}

TEST_F(LevelBuilder, ABigBossLevelEndsInTheBigArenaWithTheBigBossAtItsCentre)
{
    settings.BigArenaSize = 30;
    UseLevels(Levels({{1}, {1}}) + R"(, "_roads": [)" + Road(1, "Flat", 3, {{"MobA", 4, 0, 1}}) + "]");
    Start();

    model.LevelType = LevelType::BigBoss;
    Load(1);
    EXPECT_TRUE(dynamic_cast<BigArenaView*>(Segments().back()));
    const float arenaZ = Segments().back()->GetEntity().LocalPosition().z;
    EXPECT_TRUE(IsNear(bigBossView->GetEntity().LocalPosition(), {0, 0, arenaZ + 15}));
    EXPECT_TRUE(IsNear(model.BossPosition, {0, 0, arenaZ + 15}));
    EXPECT_TRUE(bigBossView->GetEntity().IsActiveSelf());
    EXPECT_TRUE(bigBossTargetView->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bossView->GetEntity().IsActiveSelf());
    // One mob of the hero's colour against a delta of 1: a big boss of level 0, not raised to 1.
    EXPECT_EQ(model.HeroMaxLevel, 1);
    EXPECT_EQ(model.BossLevel, 0);
    EXPECT_EQ(model.HeroTargetLevel, 0);

    model.LevelType = LevelType::Regular;
    Load(1);
    EXPECT_TRUE(dynamic_cast<ArenaView*>(Segments().back()));
    EXPECT_TRUE(bossView->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bigBossView->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bigBossTargetView->GetEntity().IsActiveSelf());
    EXPECT_EQ(model.BossLevel, 1);
}

TEST_F(LevelBuilder, CountsEachRowOfHeroColouredMobsOnceTowardTheHerosReach)
{
    settings.RoadStartSize = 0;
    settings.KeySegmentSize = 0;
    settings.GridSizeZ = 0.8f;
    // Cells 12 and 13 stand at z 9.6 and 10.4, both rounding to 10; 20 at 16. MobB and MobC never count.
    UseLevels(Levels({{1}, {1}, {1}, {1}}) + R"(, "_roads": [)" +
              Road(1, "Flat", 6,
                   {{"MobA", 2, 0, 12},
                    {"MobA", 6, 0, 13},
                    {"MobA", 4, 0, 20},
                    {"MobB", 0, 0, 4},
                    {"MobC", 8, 0, 8}}) +
              "]");
    scaleSettings.MinScale = 1;
    scaleSettings.MaxBossScale = 3;
    scaleSettings.MaxLevel = 4;
    scaleSettings.ScaleCurve = Curve{{{0, 0}, {1, 1}}};
    Start();
    Load(0);
    EXPECT_EQ(model.MaxMobsInLevel, 2);
    EXPECT_EQ(model.HeroMaxLevel, 2);
    // The first entry of the difficulty table (delta 1) applies to level 0; the boss stays at least 1.
    EXPECT_EQ(model.BossLevel, 1);
    EXPECT_EQ(model.HeroTargetLevel, 1);
    EXPECT_FLOAT_EQ(bossView->GetEntity().LocalScale().x, 1.5f);
    EXPECT_EQ(model.HeroSpeed, 10);

    // MobA takes the hero's colour; MobB and MobC the other two, in this build's order.
    std::set<ColorType> others;
    for (MobView* mob : Mobs()) {
        EXPECT_TRUE(mob->IsRoadMob);
        if (mob->GetEntity().LocalPosition().x == -2 || mob->GetEntity().LocalPosition().x == 2)
            others.insert(mob->Color());
        else
            EXPECT_EQ(mob->Color(), ColorType::First);
    }
    EXPECT_EQ(others, (std::set<ColorType>{ColorType::Second, ColorType::Third}));

    // Level 2 keeps the boss two below a reach of 2, which would be 0: it stays at 1.
    Load(2);
    EXPECT_EQ(model.HeroMaxLevel, 2);
    EXPECT_EQ(model.BossLevel, 1);
}

TEST_F(LevelBuilder, TakesTheLastDifficultyEntryThatTheShownLevelReaches)
{
    UseLevels(Levels({{1}, {1}, {1}, {1}}) + R"(, "_roads": [)" +
              Road(1, "Flat", 4, {{"MobA", 0, 0, 0}, {"MobA", 0, 0, 4}, {"MobA", 0, 0, 8}}) + "]");
    Start();
    struct Case {
        int level;
        float speed;
        int bossLevel;
    };
    for (auto [level, speed, bossLevel] : {Case{0, 10, 2}, {1, 10, 2}, {2, 12, 1}, {3, 12, 1}}) {
        Load(level);
        EXPECT_EQ(model.HeroSpeed, speed) << "level " << level;
        EXPECT_EQ(model.BossLevel, bossLevel) << "level " << level;
    }
}

TEST_F(LevelBuilder, SplitRoadsGetFlatRoadsAroundThemAndMobsStandOnTheirSurface)
{
    settings.KeySegmentSize = 0;
    UseLevels(Levels({{1}}) + R"(, "_roads": [)" + Road(1, "Slide", 2, {{"MobA", 4, 0, 3}}) + ", " +
              Road(2, "Flat", 2, {}) + "]");
    // Slide is not split: no flat roads around it, and the mob stands on its raised floor.
    Start();
    Load(0);
    using Z = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Roads(), (Z{{0, 0}, {0, 8}, {8, 16}}));
    ASSERT_EQ(Mobs().size(), 1u);
    EXPECT_NEAR(Mobs()[0]->GetEntity().LocalPosition().y, 1, 1e-3f);
}

TEST_F(LevelBuilder, ASecondBuildReusesThePooledObjects)
{
    UseLevels(Levels({{1, 1}}) + R"(, "_roads": [)" +
              Road(1, "Flat", 3, {{"MobA", 4, 0, 2}, {"MobB", 2, 0, 6}}) + "]");
    Start();
    Load(0);
    const int afterFirst = made;
    std::set<MobView*> first(Mobs().begin(), Mobs().end());
    Load(0);
    EXPECT_EQ(made, afterFirst);
    EXPECT_EQ(std::set<MobView*>(Mobs().begin(), Mobs().end()), first);
    EXPECT_EQ(Mobs().size(), 4u);
    for (MobView* mob : Mobs())
        EXPECT_TRUE(mob->GetEntity().IsActiveInHierarchy());
}

TEST_F(LevelBuilder, MergesTheTrackIntoThreeSubmeshesAndGrowsPastTheFirstCapacity)
{
    // A box has 24 vertices; 1500 roads make 36,000, past the 32,767 the lists start with.
    constexpr int RoadCount = 1500;
    std::vector<int> roads(RoadCount, 1);
    UseLevels(Levels({roads}) + R"(, "_roads": [)" + Road(1, "Flat", 1, {}, "Left", true) + "]");
    Start();
    Load(0);

    const auto& mesh = pathView->Mesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->SubmeshCount(), 3);
    size_t vertices = 0;
    size_t borders = 0;
    size_t floors = 0;
    size_t lava = 0;
    for (PathSegmentView* segment : Segments()) {
        EXPECT_FALSE(segment->MeshRenderer().IsOn());
        vertices += segment->Mesh()->Vertices().size();
        borders += segment->Mesh()->Triangles(0).size();
        (segment->HasLava ? lava : floors) += segment->Mesh()->Triangles(1).size();
    }
    EXPECT_GT(vertices, static_cast<size_t>(Game::Controllers::Gameplay::PathController::MaxArraySize));
    EXPECT_EQ(mesh->Vertices().size(), vertices);
    EXPECT_EQ(mesh->Normals().size(), vertices);
    EXPECT_EQ(mesh->Triangles(0).size(), borders);
    EXPECT_EQ(mesh->Triangles(1).size(), floors);
    EXPECT_EQ(mesh->Triangles(2).size(), lava);
    EXPECT_GT(lava, 0u);
    // The last segment's triangles point at its own vertices, moved to where it stands.
    const uint32_t last = mesh->Triangles(0).back();
    EXPECT_EQ(last, vertices - 24 + Segments().back()->Mesh()->Triangles(0).back());
    EXPECT_NEAR(mesh->Vertices()[last].z,
                Segments().back()->Mesh()->Vertices()[Segments().back()->Mesh()->Triangles(0).back()].z +
                    Segments().back()->GetEntity().Position().z,
                1e-2f);
}

TEST(RoadViewMesh, StretchesOnlyAlongTheRoad)
{
    Mesh profile = MeshShapes::Box({9, 1, RoadView::DefaultRoadScale});
    const auto scaled = RoadView::GetScaledMesh(profile, 10);
    ASSERT_EQ(scaled->Vertices().size(), profile.Vertices().size());
    for (size_t i = 0; i < profile.Vertices().size(); ++i) {
        EXPECT_EQ(scaled->Vertices()[i].x, profile.Vertices()[i].x);
        EXPECT_FLOAT_EQ(scaled->Vertices()[i].z, profile.Vertices()[i].z / 4);
    }
    EXPECT_FLOAT_EQ(scaled->GetBounds().Size().z, 10);
    EXPECT_FLOAT_EQ(profile.GetBounds().Size().z, 40) << "the profile stays as it was";
}

} // namespace

namespace {

TEST_F(LevelBuilder, BuildsEveryShippedLevelAndItsReplays)
{
    levels = *Resources::Load<Game::DataTypes::LevelsData>("levels");
    for (const auto& profile : levels._roadProfiles) {
        meshes[profile.Mesh().path] = meshes["flat"];
        meshes[profile.ColliderMesh().path] = meshes["flat"];
    }
    Start();
    const int authored = levels.GetTotalLevels(LevelType::Regular);
    for (int level = 0; level < authored * 3; ++level) {
        Load(level);
        // The run-in (from level 1), the key's road and the run-out, and the flat pieces of each
        // segment: a road's own (with one before and one after a split road), one after a wall, one
        // before and one after each obstacle and rotating circle.
        using Game::DataTypes::LevelSegmentType;
        const auto& segments = levels.GetLevelData(level, LevelType::Regular)->Segments;
        size_t expected = (level > 0 ? 1 : 0) + 2;
        for (const auto& segment : segments)
            switch (segment.Type()) {
            case LevelSegmentType::Road: expected += 1; break;
            case LevelSegmentType::Wall: expected += 1; break;
            case LevelSegmentType::Obstacle:
            case LevelSegmentType::RotatingCircle: expected += 2; break;
            default: break;
            }
        expected +=
            2 * static_cast<size_t>(std::count_if(model.RoadPositions.begin(), model.RoadPositions.end(),
                                                  [](const auto& road) { return road.HasHeightDifference; }));
        EXPECT_EQ(model.RoadPositions.size(), expected) << "level " << level;
        EXPECT_FALSE(Mobs().empty()) << "level " << level;
        EXPECT_GE(model.BossLevel, 1) << "level " << level;
    }
}

} // namespace

namespace {

/// A regular level and a gem-rush level: the gem rush mixes a road of its own type with a regular
/// road and a gem circle.
class GemRushBuilder : public LevelBuilder {
protected:
    GemRushBuilder()
    {
        settings.GemRushRoadStartSize = 1;
        settings.GemRushRoadEndSize = 1;
        settings.GemsCirclesPatterns = {
            {.Type = Game::DataTypes::GemsCirclePatternType::Circle, .Circles = {{2, 4}, {0, 1}}},
            {.Type = Game::DataTypes::GemsCirclePatternType::Square, .Circles = {{2, 4}}}};
        gemRush.LevelsBetweenGemRush = 5;
        gemRush.HeroSpeed = 14;
        gemRush.HeroLevelInGemRush = 20;
        UseLevels(
            R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 2}]},
                           {"Id": 1, "Type": "GemRush", "Segments": [{"_type": "Road", "_value": 1},
                                                                     {"_type": "GemsCircle", "_value": 0},
                                                                     {"_type": "Road", "_value": 2},
                                                                     {"_type": "GemsCircle", "_value": 0},
                                                                     {"_type": "Road", "_value": 1}]}],
               "_roads": [)" +
            Road(1, "Flat", 2, {{"Gem", 4, 0, 0}, {"Gem", 4, 0, 3}}, "GemRush") + ", " +
            Road(2, "Flat", 2, {{"MobA", 4, 0, 0}, {"Gem", 2, 0, 1}}) + "]");
        Start();
    }
};

TEST_F(GemRushBuilder, LeavesOutEveryRoadNotOfItsTypeAndPutsTheChestHalfAnArenaPastTheRunOut)
{
    model.LevelType = LevelType::GemRush;
    Load(5);
    EXPECT_EQ(model.HeroSpeed, 14);
    // The run-in of 6; gem road 1 (1 + 3 + 1); a circle of 10 with five gems; no regular road; a Square
    // circle with none; the key's road of 4 and gem road 1 again; the run-out of 8.
    using Z = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Roads(), (Z{{0, 6}, {6, 11}, {31, 35}, {35, 40}, {40, 48}}));
    EXPECT_TRUE(Mobs().empty()) << "the regular road's mob is left out with it";
    EXPECT_EQ(model.GemsInLevel, 2 + 5 + 2);
    std::multiset<std::pair<int, int>> ring;
    for (GemView* gem : Gems()) {
        const Vec3 at = gem->GetEntity().LocalPosition();
        if (at.z > 11 && at.z < 21)
            ring.emplace(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z)));
    }
    EXPECT_EQ(ring, (std::multiset<std::pair<int, int>>{{0, 16}, {0, 18}, {2, 16}, {0, 14}, {-2, 16}}));

    EXPECT_TRUE(chestView->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bossView->GetEntity().IsActiveSelf());
    EXPECT_EQ(chestView->GetEntity().LocalPosition().z, 48 + settings.ArenaSize * 0.5f);
}

TEST_F(GemRushBuilder, ReadsGemRushesFromTheirOwnListAndShowsTheBossAgainAfter)
{
    // Level 10 is the second gem rush, a replay of the only one: still no regular road.
    model.LevelType = LevelType::GemRush;
    Load(10);
    EXPECT_TRUE(Mobs().empty());
    EXPECT_GT(model.GemsInLevel, 0);
    EXPECT_TRUE(chestView->GetEntity().IsActiveSelf());
    model.LevelType = LevelType::Regular;
    Load(0);
    EXPECT_FALSE(chestView->GetEntity().IsActiveSelf());
    EXPECT_TRUE(bossView->GetEntity().IsActiveSelf());
    EXPECT_EQ(model.GemsInLevel, 1);
    ASSERT_EQ(Mobs().size(), 1u);
}

} // namespace

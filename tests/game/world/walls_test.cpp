#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "game/data/events.h"
#include "level_scene.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::Models::SpecialAbility;
using Game::Services::WallBuilder;

namespace {

/// Notes what the walls tell the game, a line an event.
class WallsHeard : public Corvix::Essence::Controller {
public:
    explicit WallsHeard(Journal& journal)
    {
        const auto note = [&journal](std::string line) { journal.Note(std::move(line)); };
        AddListener(Events::WallReached, [note] { note("reached"); });
        AddListener(Events::WallBreak, [note] { note("break"); });
        AddListener(Events::WallSmash, [note](float z) { note(fmt::format("smash {}", z)); });
        AddListener(Events::WallPassed, [note] { note("passed"); });
        AddListener(Events::CameraShake, [note](float force) { note(fmt::format("shake {}", force)); });
        AddListener(Events::WallFeedback, [note] { note("feedback"); });
    }
};

class BrickWalls : public LevelScene {
protected:
    BrickWalls()
    {
        Time::SetPhysicsStep(FrameTime);
        walls.HighLevelMass = 0.5f;
        walls.LowLevelMass = 4;
        walls.WallShakeForce = 2;
        walls.BreakWallDamping = 0.25f;
        walls.BreakWallDampingTime = 0.5f;
        walls.WallPassedDistance = 3;
        walls.BrickMinY = -5;
        moreBindings = [](TestContext& c) {
            c.BindController<Game::Controllers::Gameplay::WallsController>();
            c.BindController<WallsHeard>();
        };
        UseLevels(R"("_levels": [], "_roads": [])");
    }

    WallBuilder& Builder() { return context->Get<WallBuilder>(); }

    /// As the level builder clears a level.
    void ClearWalls()
    {
        context->DispatchEvent(LevelEvents::Clear);
        Builder().Clear();
    }

    /// A wall of `rows` rows at z 20, wired to its controller as a level load does.
    WallView& PutWall(int level, int damage, int rows = 3)
    {
        WallView& wall = Builder().CreateWall(20);
        wall.Initialize(level, damage, Builder(), rows);
        context->DispatchEvent(LevelEvents::Loaded);
        return wall;
    }

    float SpeedFactor() const
    {
        float factor = 1;
        for (const auto& multiplier : model.HeroSpeedMultipliers)
            factor *= multiplier->Value;
        return factor;
    }

    static bool BricksAreLoose(const WallView& wall)
    {
        return std::ranges::all_of(wall.Bricks, [](BrickView* brick) {
            return brick->GetEntity().IsActiveSelf() && brick->Rigidbody.UsesGravity();
        });
    }
};

TEST_F(BrickWalls, TheHeroBreaksAWallWhenBigEnoughOrInRageOrOnGemRushAndPaysItsDamageUnlessExempt)
{
    struct Case {
        const char* name;
        int wallLevel, damage, heroLevel;
        bool rage = false, gemRush = false;
        SpecialAbility ability = SpecialAbility::None;
        bool breaks;
        int heroLevelAfter;
    };
    // WallBreakMinPercent is 0.5: a wall of level 8 needs the hero at 4.
    const Case cases[] = {
        {"equal breaks", 8, 3, 4, false, false, SpecialAbility::None, true, 1},
        {"one short smashes", 8, 3, 3, false, false, SpecialAbility::None, false, 3},
        {"damage above the level leaves 0", 8, 6, 5, false, false, SpecialAbility::None, true, 0},
        {"rage breaks at any size", 8, 3, 1, true, false, SpecialAbility::None, true, 0},
        {"gem rush breaks and costs nothing", 8, 3, 1, false, true, SpecialAbility::None, true, 1},
        {"IgnoreWall keeps the level", 8, 3, 5, false, false, SpecialAbility::IgnoreWall, true, 5},
        {"IgnoreWall does not make a small hero break", 8, 3, 2, false, false, SpecialAbility::IgnoreWall,
         false, 2},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWalls();
        journal.lines.clear();
        model.HeroLevel = c.heroLevel;
        model.IsRageMode = c.rage;
        model.LevelType = c.gemRush ? LevelType::GemRush : LevelType::Regular;
        model.CurSpecialAbility = c.ability;
        WallView& wall = PutWall(c.wallLevel, c.damage);
        wall.WallCollide.Invoke(wall);

        EXPECT_EQ(model.HeroLevel, c.heroLevelAfter);
        EXPECT_FALSE(wall.IsWhole());
        EXPECT_TRUE(BricksAreLoose(wall));
        const float mass = c.breaks ? walls.HighLevelMass : walls.LowLevelMass;
        EXPECT_EQ(wall.Bricks.front()->Rigidbody.Mass(), mass);
        // The smash stops the hero at the wall's front face; the broken wall keeps its trigger.
        const std::vector<std::string> heard =
            c.breaks ? std::vector<std::string>{"break", "shake 2", "feedback"}
                     : std::vector<std::string>{"smash 19.7", "shake 2", "feedback"};
        EXPECT_EQ(journal.lines, heard);
        EXPECT_EQ(wall.IsColliderEnabled(), c.breaks);
        // The tween has taken its first frame's step.
        EXPECT_NEAR(SpeedFactor(), c.breaks ? walls.BreakWallDamping : 1, 0.03f);
        if (c.breaks) {
            RunSeconds(0.7f);
            EXPECT_EQ(SpeedFactor(), 1) << "the slow-down eases back to 1, no further";
        }
    }
}

TEST_F(BrickWalls, ASmashedWallLetsTheRevivedHeroThroughAndARestartMakesItWhole)
{
    Start();
    // The hero: a kinematic body tagged as the game tags it, running along +z.
    Entity& hero = Entity::Create("Hero");
    hero.SetTag("Hero");
    auto& body = hero.Add<RigidBody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    hero.Add<CapsuleCollider>(0.3f, 1.8f, 1, Vec3(0, 0.9f, 0));
    const auto runTo = [&](float z) {
        for (float at = body.Position().z; at < z; at += 0.25f) {
            body.SetPosition({0, 0, at});
            model.HeroPosition = body.Position();
            RunFrames(1);
        }
    };
    body.SetPosition({0, 0, 10});
    model.HeroLevel = 0;
    WallView& wall = PutWall(8, 3);
    const std::vector<Vec3> places = wall.BrickPositions();

    runTo(19.9f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"reached", "smash 19.7", "shake 2", "feedback"}));
    EXPECT_FALSE(wall.IsColliderEnabled());

    // Revived where it stopped, the hero runs on through the loose bricks without meeting the wall again.
    journal.lines.clear();
    model.IsHeroBeaten = false;
    runTo(24);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"passed"}));

    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_TRUE(wall.IsWhole());
    EXPECT_TRUE(wall.IsColliderEnabled());
    ASSERT_EQ(wall.Bricks.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Entity& brick = wall.Bricks[i]->GetEntity();
        EXPECT_FALSE(brick.IsActiveSelf());
        EXPECT_TRUE(IsNear(brick.Position(), places[i])) << i;
        EXPECT_FALSE(wall.Bricks[i]->Rigidbody.UsesGravity());
    }
}

TEST_F(BrickWalls, LooseBricksOfABrokenWallThatFallOffTheRoadArePutAway)
{
    Start();
    model.HeroLevel = 10;
    WallView& wall = PutWall(2, 1, 2);
    wall.WallCollide.Invoke(wall);
    // Nothing stands under the wall here: every brick falls.
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::none_of(wall.Bricks, [](BrickView* b) { return b->GetEntity().IsActiveSelf(); });
    }));
    for (BrickView* brick : wall.Bricks) {
        EXPECT_EQ(brick->GetEntity().Position().y, 0);
        EXPECT_FALSE(brick->Rigidbody.UsesGravity());
    }
}

TEST_F(BrickWalls, BricksLieInRowsFromTheTopAndOddRowsFillTheGapsWithOneFewer)
{
    Start();
    // Four columns of bricks 1 wide and 0.5 high.
    const std::vector<Vec3> expected = {
        {-1.5f, 1, 7}, {-0.5f, 1, 7}, {0.5f, 1, 7}, {1.5f, 1, 7}, // row 2
        {-1, 0.5f, 7}, {0, 0.5f, 7},  {1, 0.5f, 7},               // row 1: shifted half a brick
        {-1.5f, 0, 7}, {-0.5f, 0, 7}, {0.5f, 0, 7}, {1.5f, 0, 7}, // row 0
    };
    const std::vector<Vec3> positions = Builder().GetBrickPositions(3, 7);
    ASSERT_EQ(positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(IsNear(positions[i], expected[i])) << i;
}

TEST_F(BrickWalls, MeshesFromMinToBelowMaxAreMadeAtOnceAndOthersOnFirstUseThenShared)
{
    Start();
    EXPECT_TRUE(Builder().HasStaticMesh(2));
    EXPECT_TRUE(Builder().HasStaticMesh(3));
    EXPECT_FALSE(Builder().HasStaticMesh(4)) << "MaxWallSize itself is not made in advance";

    const auto made = Builder().GetStaticMesh(4);
    EXPECT_EQ(made->Name(), "Wall_4");
    EXPECT_TRUE(Builder().HasStaticMesh(4));
    EXPECT_EQ(Builder().GetStaticMesh(4), made);
    // Four rows of 4, 3, 4, 3 bricks, each a copy of the brick mesh.
    EXPECT_EQ(made->Vertices().size(), 14 * walls.BrickMesh->Vertices().size());

    // Two walls of one height show the same mesh.
    WallView& first = PutWall(1, 0, 4);
    WallView& second = PutWall(1, 0, 4);
    EXPECT_EQ(first.GetEntity().Get<MeshRenderer>()->mesh, made);
    EXPECT_EQ(second.GetEntity().Get<MeshRenderer>()->mesh, made);
}

TEST_F(BrickWalls, GetWallDamageRoundsHalvesToEven)
{
    walls.WallAffectPercent = 0.5f;
    const std::pair<int, int> cases[] = {{5, 2}, {7, 4}, {4, 2}, {0, 0}, {-3, -2}};
    for (const auto& [level, damage] : cases)
        EXPECT_EQ(walls.GetWallDamage(level), damage) << level;
}

TEST_F(BrickWalls, TheBuilderPutsAWallInACircleAsHighAndStrongAsTheHeroCanBeThere)
{
    scaleSettings.MinScale = 1;
    scaleSettings.MaxScale = 3;
    scaleSettings.MaxTutorialScale = 3;
    scaleSettings.MaxLevel = 4;
    scaleSettings.ScaleCurve = Curve{{{0, 0}, {1, 1}}};
    walls.WallMaxLevelDelta = 3;
    walls.WallAffectPercent = 1;
    // Level 0: a wall before any mob, a road of four rows of hero mobs, a wall, the last road.
    UseLevels(R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [
                    {"_type": "Wall", "_value": 0}, {"_type": "Road", "_value": 1},
                    {"_type": "Wall", "_value": 0}, {"_type": "Road", "_value": 2}]}],
                 "_roads": [{"_id": 1, "_type": "Left", "_profileType": "Flat", "Steps": 4, "HasLava": false,
                             "_objects": [{"_type": "MobA", "_gridPosition": [4, 0, 0]},
                                          {"_type": "MobA", "_gridPosition": [4, 0, 1]},
                                          {"_type": "MobA", "_gridPosition": [4, 0, 2]},
                                          {"_type": "MobA", "_gridPosition": [4, 0, 3]}]},
                            {"_id": 2, "_type": "Left", "_profileType": "Flat", "Steps": 2, "HasLava": false,
                             "_objects": []}])");
    Start();
    Load(0);
    ASSERT_EQ(Walls().size(), 2u);
    const WallView& first = *Walls()[0];
    const WallView& second = *Walls()[1];
    // The first wall stands mid-circle at z 0 + 5; it is the hero's height at level 0 (2 / 0.5 rows),
    // of level 0 − 3, and costs nothing rather than giving levels.
    EXPECT_EQ(first.GetEntity().LocalPosition().z, 5);
    EXPECT_EQ(first.Level, -3);
    EXPECT_EQ(first.Damage, 0);
    EXPECT_EQ(first.Bricks.size(), 4u + 3 + 4 + 3);
    // Circle 10, after-wall road 3, road 2 + 3 + 3 = 8: the second wall's circle starts at 21.
    EXPECT_EQ(second.GetEntity().LocalPosition().z, 26);
    // Four mobs, all of the level's so far: the tutorial's scale 3, so 3 × 2 / 0.5 = 12 rows; level 4 − 3,
    // damage all of it.
    EXPECT_EQ(second.Level, 1);
    EXPECT_EQ(second.Damage, 1);
    ASSERT_EQ(second.BrickPositions().size(), 6u * (4 + 3));
    EXPECT_EQ(second.BrickPositions().back().y, 0);
    EXPECT_EQ(second.BrickPositions().front().y, 11 * 0.5f);
    EXPECT_EQ(model.HeroMaxLevel, 3) << "the damage comes off the reachable level";

    // A second build takes the walls and bricks back and hands them out again.
    const int madeBefore = made;
    Load(0);
    EXPECT_EQ(Walls().size(), 2u);
    EXPECT_EQ(made, madeBefore);
}

} // namespace

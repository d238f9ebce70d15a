/*
 * Checks how obstacles and rotating circles are placed, posed, switched and faded, first through
 * static functions with tables of values and then in a running scene. A scene test builds its
 * level text with the helper, starts the scene, loads a level and then drives it by writing the
 * hero's position into the model, by dispatching events or by moving a physics body. The body and
 * the model's hero position are separate: the body causes touches, while the model position sets
 * the poses. Events come back as short texts in a shared journal, so a test can compare both what
 * happened and in what order.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "framework/extensions/transform_extensions.h"
#include "game/data/events.h"
#include "game/world/obstacles/obstacle_layout.h"
#include "level_scene.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Controllers::Gameplay;
using namespace Game::Views::Gameplay;
using namespace Game::Views::Gameplay::Obstacles;
using namespace Testing;

namespace {

/// Levels of obstacle and circle segments, as (type, value).
std::string Levels(std::vector<std::vector<std::pair<const char*, int>>> levels)
{
    // Each separator depends on whether the text built so far is empty, so the first entry gets
    // none. The result is a run of JSON members without the outer braces, the same form the level
    // text needs in UseLevels.
    std::string list;
    for (const auto& segments : levels) {
        std::string items;
        for (const auto& [type, value] : segments)
            items +=
                fmt::format(R"({}{{"_type": "{}", "_value": {}}})", items.empty() ? "" : ", ", type, value);
        list += fmt::format(R"({}{{"Id": 0, "Type": "Regular", "Segments": [{}]}})", list.empty() ? "" : ", ",
                            items);
    }
    return fmt::format(R"("_levels": [{}], "_roads": [])", list);
}

/// The level's scene with the game's own obstacles and turntable, their controllers, and a hero body
/// that the test moves by hand.
class ObstaclesScene : public LevelScene {
protected:
    ObstaclesScene()
    {
        // These lengths fix the positions the tests expect. A first obstacle has a road of 4
        // before its circle of 10, so its centre is at 4 + 5 = 9; changing a length here moves the
        // expected numbers below.
        settings.BeforeObstacleSegmentSize = 4;
        settings.ObstacleButtonSegmentSize = 8;
        settings.AfterObstacleSegmentSize = 2;
        settings.CircleBeforeSegmentSize = 1;
        settings.CircleAfterSegmentSize = 1;
        settings.CircleMobsAmount = 12;
        settings.CircleMobDistance = 3;
        settings.KeySegmentSize = 0;
        common.RotatingCircleCycles = 40;
        obstaclesSettings.ObstacleShakeForce = 4;
        obstaclesSettings.FadeTime = 0.2f;
        obstaclesSettings.LevelsRange = {2, 6};
        obstaclesSettings.DistanceRange = {10, 30};
        // Eight equal ranges, one for each obstacle type, so that the period does not depend on
        // the type: 20 up to level 2, falling to 12 from level 6 on.
        obstaclesSettings.ObstacleRanges = std::vector<Plugins::Corvix::DataTypes::FloatRange>(8, {20, 12});
        obstaclesSettings.Materials = {{"obstacles/hazard"}};
        moreBindings = [](TestContext& c) {
            c.BindController<ObstaclesController>();
            c.BindController<RotatingCirclesController>();
        };
    }

    // Loads no level itself. The listeners go on after Start, because they need the context, and
    // before the test calls Load, so that nothing sent during loading is missed.
    void StartWith(const std::string& levelsJson)
    {
        UseLevels(levelsJson);
        Start();
        // The lambda copies the pointer, since the loop variable is gone by the time an event
        // fires. Comparing addresses is enough to tell the two events apart.
        for (const auto* key : {&Events::CollideObstacle, &Events::ObstacleClosed})
            context->Root().AddListener(
                *key, [this, key] { journal.Note(key == &Events::CollideObstacle ? "collide" : "closed"); });
        context->Root().AddListener(Events::CameraShake,
                                    [this](float force) { journal.Note(fmt::format("shake {}", force)); });
    }

    std::vector<ObstacleView*>& Obstacles() { return context->Get<std::vector<ObstacleView*>>(); }
    std::vector<RotatingCircleView*>& Circles() { return context->Get<std::vector<RotatingCircleView*>>(); }

    /// The hero's body steps into the point of the level over a few frames.
    void StepHeroInto(Vec3 point)
    {
        // The body is made on the first call and reused, so one test can visit several points with
        // the same hero.
        if (!hero) {
            Entity& entity = Entity::Create("Hero");
            entity.SetTag("Hero");
            entity.Add<SphereCollider>(0.3f);
            hero = &entity.Add<RigidBody>();
            hero->SetKinematic(true);
        }
        // The approach starts 3 short of the point and ends 30 above it. Leaving again ends the
        // contact, so the next call makes a fresh touch, and the frames between the moves let
        // physics see each place.
        hero->SetPosition(point + Vec3(0, 0, -3));
        RunFrames(2);
        hero->SetPosition(point);
        RunFrames(3);
        hero->SetPosition(point + Vec3(0, 30, 0));
        RunFrames(2);
    }

    float Visibility() const
    {
        // Reads the material by the same name that the settings list, so the value is what the
        // controller last wrote there, not a copy held by an obstacle.
        return Resources::Load<Material>("obstacles/hazard")
            ->GetFloat(ObstaclesController::VisibilityProperty);
    }

    RigidBody* hero = nullptr;
};

TEST(ObstaclePhases, FoldTheDistanceIntoThePeriod)
{
    struct Case {
        float distance;
        float phase;
    };
    // Whole periods drop out: 45 leaves 5 of 20, which is 0.25. A negative distance counts back
    // from the end of the period, so -5 becomes 15 of 20, or 0.75, and the phase never turns
    // negative.
    for (auto [distance, phase] :
         {Case{0, 0}, {20, 0}, {5, 0.25f}, {45, 0.25f}, {-5, 0.75f}, {-0.1f, 0.995f}, {-20, 0}, {-25, 0.75f}})
        EXPECT_NEAR(ObstaclesController::GetPhase(distance, 20), phase, 1e-4f) << "distance " << distance;
    EXPECT_EQ(ObstaclesController::GetPhase(7, 0), 0) << "no period, no movement";
}

TEST(ObstaclePhases, ThePeriodMovesOverTheLevelsRange)
{
    Game::Configs::ObstaclesSettings settings;
    settings.LevelsRange = {10, 20};
    settings.ObstacleRanges = {{30, 20}, {8, 16}};
    struct Case {
        int type;
        int level;
        float period;
    };
    // Level 15 is halfway between 10 and 20, so 30 to 20 gives 25. Levels outside the range are
    // held at its ends, and type 7, which has no entry, gives 0, the period for which GetPhase
    // returns no movement.
    for (auto [type, level, period] : {Case{0, 0, 30},
                                       {0, 10, 30},
                                       {0, 15, 25},
                                       {0, 20, 20},
                                       {0, 99, 20},
                                       {1, -5, 8},
                                       {1, 40, 16},
                                       {7, 15, 0}})
        EXPECT_FLOAT_EQ(ObstaclesController::GetPeriod(settings, type, level), period)
            << "type " << type << " level " << level;
}

TEST(ObstaclePoses, TheRewoundTimeGoesUpAndBackOverACycle)
{
    struct Case {
        float t;
        float r;
    };
    // The value is 2t up to the middle and 2(1 - t) after it, so 0.25 and 0.75 both give 0.5 and
    // the cycle joins without a jump.
    for (auto [t, r] : {Case{0, 0}, {0.25f, 0.5f}, {0.49f, 0.98f}, {0.5f, 1}, {0.75f, 0.5f}, {0.99f, 0.02f}})
        EXPECT_NEAR(ObstacleView::GetRewindedTime(t), r, 1e-4f) << "t " << t;
}

TEST_F(ObstaclesScene, BuildsEachObstacleOnACircleAndAlternatesOnAcrossLevels)
{
    StartWith(Levels({{{"Obstacle", 0}, {"Obstacle", 4}, {"Obstacle", 11}}, {{"Obstacle", 0}}}));
    Load(0);
    ASSERT_EQ(Obstacles().size(), 3u);
    // Roads of 4, 8 (the gate's button road) and 4 before circles of 10, each followed by 2.
    struct Case {
        int type;
        float z;
        bool inverted;
    };
    // The second centre is 9 + 5 + 2 + 8 + 5 = 29, the third 29 + 5 + 2 + 4 + 5 = 45. The value 11
    // wraps round the eight types to 3.
    const Case expected[] = {{0, 9, false}, {4, 29, true}, {3, 45, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Obstacles()[i]->Type, expected[i].type) << i;
        EXPECT_FLOAT_EQ(Obstacles()[i]->GetEntity().LocalPosition().z, expected[i].z) << i;
        EXPECT_EQ(Obstacles()[i]->IsInverted(), expected[i].inverted) << i;
    }
    // Three obstacles before: the next level's first one goes on from there.
    Load(1);
    ASSERT_EQ(Obstacles().size(), 1u);
    EXPECT_TRUE(Obstacles()[0]->IsInverted());
    // Loading the same level again still counts on: the fourth obstacle was inverted, so the fifth
    // is not.
    Load(1);
    EXPECT_FALSE(Obstacles()[0]->IsInverted());
}

TEST_F(ObstaclesScene, PosesFollowTheHerosDistanceNotTime)
{
    StartWith(Levels({{{"Obstacle", 0}}}));
    Load(0);
    ObstacleView& bars = *Obstacles()[0];
    Entity& rotor = *bars.GetEntity().Find("Rotor");
    const auto yaw = [&] { return Corvix::Extensions::GetLocalRotationY(rotor); };
    // Level 0 lies below the levels range: the period is 20; the hero at 0 is 9 ahead of it.
    model.HeroPosition = {0, 0, 0};
    // Thirty frames with the hero at rest must leave the yaw at 162 degrees; a pose driven by time
    // would have moved on.
    RunFrames(30);
    EXPECT_NEAR(yaw(), 360 * 9 / 20.0f, 0.01f);
    model.HeroPosition = {0, 0, 4};
    RunFrames(1);
    EXPECT_NEAR(yaw(), 360 * 5 / 20.0f, 0.01f);
}

TEST_F(ObstaclesScene, HarmfulPartsHitUntilTheButtonSwitchesTheGateOff)
{
    StartWith(Levels({{{"Obstacle", 0}, {"Obstacle", 4}}}));
    Load(0);
    ObstacleView& bars = *Obstacles()[0];
    ObstacleView& gate = *Obstacles()[1];
    RunFrames(1);
    // The hit notes the shake before the collision, and the comparison is sensitive to that order.
    StepHeroInto(bars.GetEntity().Position() + Vec3(0, 0.85f, 0));
    EXPECT_EQ(journal.Take(), (Texts{"shake 4", "collide"}));
    EXPECT_TRUE(bars.IsEnabled()) << "a hit leaves the obstacle on";

    StepHeroInto(gate.Button()->GetEntity().Position() + Vec3(0, 0.5f, 0));
    EXPECT_EQ(journal.Take(), Texts{"closed"});
    EXPECT_FALSE(gate.IsEnabled());
    for (const auto* part : gate.Triggers())
        StepHeroInto(part->GetEntity().Position());
    EXPECT_EQ(journal.Take(), Texts{}) << "a switched-off gate harms nobody";

    // A restart switches it on again.
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_TRUE(gate.IsEnabled());
}

TEST_F(ObstaclesScene, OnlyAReviveAfterAnObstacleFadesThemAndTheNearOnesStayAway)
{
    StartWith(Levels({{{"Obstacle", 0}, {"Obstacle", 3}}}));
    Load(0);
    model.HeroPosition = {0, 0, 5};
    // Other kinds of failure come first, while the material is still fully visible, so any fade
    // they started would show at once.
    for (FailType failType : {FailType::Wall, FailType::Boss}) {
        context->DispatchEvent(Events::Revive, failType);
        RunSeconds(0.1f);
        EXPECT_EQ(Visibility(), 1) << "no fade after a " << static_cast<int>(failType);
    }
    context->DispatchEvent(Events::Revive, FailType::Obstacle);
    // With a fade time of 0.2, a tenth of a second lands inside the fade, where the value is
    // strictly between 0 and 1.
    RunSeconds(0.1f);
    EXPECT_LT(Visibility(), 1);
    EXPECT_GT(Visibility(), 0);
    for (ObstacleView* obstacle : Obstacles())
        EXPECT_FALSE(obstacle->IsEnabled()) << "switched off while fading";
    RunSeconds(0.6f);
    EXPECT_EQ(Visibility(), 1);
    EXPECT_FALSE(Obstacles()[0]->GetEntity().IsActiveSelf()) << "4 from the hero: it stays away";
    EXPECT_TRUE(Obstacles()[1]->GetEntity().IsActiveSelf()) << "22 from the hero";
    // Stepping into the place of the obstacle that stayed away must note nothing.
    StepHeroInto(Obstacles()[0]->GetEntity().Position() + Vec3(0, 0.85f, 0));
    EXPECT_EQ(journal.Take(), Texts{});
}

TEST_F(ObstaclesScene, NeighbouringCirclesTurnOppositeWaysCarryingTheirMobs)
{
    StartWith(Levels({{{"RotatingCircle", 0}, {"RotatingCircle", 0}}}));
    Load(0);
    ASSERT_EQ(Circles().size(), 2u);
    EXPECT_EQ(model.HeroMaxLevel, 4) << "each circle raises the reach by 2";
    EXPECT_EQ(Mobs().size(), 24u);
    EXPECT_EQ(Mobs()[0]->GetEntity().Parent(), &Circles()[0]->MobsContainer());
    model.HeroState = HeroState::Running;
    model.HeroPosition = {0, 0, 1};
    RunFrames(1);
    // The turning node is the parent of the mobs' container, so the yaw is read there and the mobs
    // are carried along.
    const auto yaw = [](const RotatingCircleView& circle) {
        return Corvix::Extensions::GetLocalRotationY(*circle.MobsContainer().Parent());
    };
    // Centres at 6 and 18 (a road of 1 before and after each circle of 10): 5 and 17 ahead.
    EXPECT_NEAR(yaw(*Circles()[0]), 360 * 5 / 40.0f, 0.01f);
    // One turn takes 40 of distance. The first circle stands at 45 degrees, and the second at 360
    // - 153 = 207, as its turn runs the other way.
    EXPECT_NEAR(yaw(*Circles()[1]), 360 - 360 * 17 / 40.0f, 0.01f);
    // A mob turns with its circle.
    const Vec3 before = Mobs()[0]->GetEntity().Position();
    // Two units of running turn the circle by 18 degrees, enough to carry a mob well past the
    // threshold.
    model.HeroPosition = {0, 0, 3};
    RunFrames(1);
    EXPECT_GT(glm::length(Mobs()[0]->GetEntity().Position() - before), 0.5f);
}

} // namespace

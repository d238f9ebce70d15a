#include "engine/physics/rigid_body.h"
#include "game/data/events.h"
#include "level_scene.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;

namespace {

/// One road of five mobs straight ahead of the start, at z 2, 6, 10, 14 and 18, all of the hero's
/// colour; the camera pointer stands at the origin.
class MobsOnTheRoad : public LevelScene {
protected:
    MobsOnTheRoad()
    {
        settings.RoadStartSize = 2;
        settings.KeySegmentSize = 0;
        common.AnimationCullingDistance = 10;
        common.HighPolyCullingDistance = 14;
        UseLevels(
            R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 1}]}],
               "_roads": [{"_id": 1, "_type": "Left", "_profileType": "Flat", "Steps": 6, "HasLava": false,
                           "_objects": [{"_type": "MobA", "_gridPosition": [4, 0, 0]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 4]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 8]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 12]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 16]}]}])");
        Start();
        context->Root().AddListener(Events::MobCollected,
                                    [this](ColorType color) { collected.push_back(color); });
        Load(0);
    }

    std::string States()
    {
        std::string states;
        for (MobView* mob : Mobs())
            states += "LHA"[static_cast<int>(mob->DrawingState())];
        return states;
    }

    /// A kinematic hero body that runs along the road to z.
    void RunHeroTo(float z)
    {
        if (!hero) {
            Entity& entity = Entity::Create("Hero");
            entity.SetPosition({0, 0.5f, -2});
            entity.SetTag("Hero");
            entity.Add<SphereCollider>(0.3f);
            hero = &entity.Add<RigidBody>();
            hero->SetKinematic(true);
        }
        while (hero->Position().z < z) {
            hero->SetPosition(hero->Position() + Vec3(0, 0, 0.5f));
            RunFrames(1);
        }
    }

    std::vector<ColorType> collected;
    RigidBody* hero = nullptr;
};

TEST_F(MobsOnTheRoad, AnimateNearTheStartAndShowTheFinerStillNearTheCamera)
{
    // The mob at exactly 10 ahead is not animated: the test is strictly less.
    EXPECT_EQ(States(), "AALLL");
    RunFrames(1);
    EXPECT_EQ(States(), "AAHLL") << "14 ahead is not near enough for the finer still";
    model.CameraPointerPosition.z = 5;
    RunFrames(1);
    EXPECT_EQ(States(), "AAHHH");
}

TEST_F(MobsOnTheRoad, AContactCollapsesTheMobAndCountsOnceUntilARestart)
{
    RunHeroTo(6.5f);
    EXPECT_EQ(collected, (std::vector<ColorType>{ColorType::First, ColorType::First}));
    MobView& first = *Mobs()[0];
    EXPECT_TRUE(first.IsCollapseMode());
    EXPECT_EQ(first.DrawingState(), MobView::State::Animated);
    // With no clip the collapse ends at once, and nothing draws the mob.
    RunFrames(2);
    EXPECT_EQ(collected.size(), 2u) << "no second count while it lies collapsed";

    // A restart stands every mob up again, still.
    first.GetEntity().SetPosition({5, 5, 5});
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FALSE(first.IsCollapseMode());
    EXPECT_TRUE(IsNear(first.GetEntity().LocalPosition(), {0, 0, 2}));
    EXPECT_EQ(States(), "LLLLL") << "no clips after a restart";
    RunFrames(1);
    EXPECT_EQ(States(), "HHHLL") << "the finer still near the camera";
}

TEST_F(MobsOnTheRoad, CarryTheColourThatRageGaveThemAndHideWhenGivenToTheEggs)
{
    MobView& mob = *Mobs()[2];
    mob.SetRageColor(ColorType::Third, Color::Rgb(0x123456));
    mob.RageCollect();
    EXPECT_EQ(collected, (std::vector<ColorType>{ColorType::Third}));

    context->DispatchEvent(Events::ReplaceMobToEgg, Mobs()[4]);
    EXPECT_FALSE(Mobs()[4]->GetEntity().IsActiveSelf());
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FALSE(Mobs()[4]->GetEntity().IsActiveSelf()) << "until the level is cleared";
    EXPECT_EQ(mob.Color(), ColorType::First) << "a restart takes the initial colour back";

    // After a clear, the old mobs no longer report to the controller.
    MobView& old = *Mobs()[1];
    context->DispatchEvent(LevelEvents::Clear);
    old.RageCollect();
    EXPECT_EQ(collected.size(), 1u);
}

} // namespace

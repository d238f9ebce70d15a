/*
 * Lays three gems on a one-road level and checks how they are counted, claimed, restored and
 * released. The level goes in as JSON, the scene builds gem views from it, and two listeners on
 * the context's root tally the pick-ups and keep the claimed rewards beside the model's own
 * counts. Gems are picked up either by a hero body moved through them or by a direct call on the
 * view.
 */
#include "engine/physics/rigid_body.h"
#include "framework/extensions/transform_extensions.h"
#include "game/data/events.h"
#include "level_scene.h"

#include <cmath>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::DataTypes::ClaimRewardsData;
using Game::Models::SpecialAbility;

namespace {

/// One bonus road (it starts at once) with three gems straight ahead of the start, at z 0, 4 and 8, and a
/// kinematic hero body that can run through them.
class GemsOnTheRoad : public LevelScene {
protected:
    GemsOnTheRoad()
    {
        settings.RoadStartSize = 2;
        settings.KeySegmentSize = 0;
        common.GemRotationSpeed = 90;
        // The first grid number 4 lands at x 0 and the last becomes z, so [4, 0, 4] stands at {0,
        // 0, 4}.
        UseLevels(
            R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 1}]}],
               "_roads": [{"_id": 1, "_type": "Bonus", "_profileType": "Flat", "Steps": 4, "HasLava": false,
                           "_objects": [{"_type": "Gem", "_gridPosition": [4, 0, 0]},
                                        {"_type": "Gem", "_gridPosition": [4, 0, 4]},
                                        {"_type": "Gem", "_gridPosition": [4, 0, 8]}]}])");
        // The listeners need the context that Start makes, and they are added before the level
        // loads so that nothing it raises is missed.
        Start();
        context->Root().AddListener(Events::CollectClaimGems,
                                    [this](ClaimRewardsData reward) { claimed.push_back(reward); });
        context->Root().AddListener(Events::GemCollected, [this] { ++collected; });
        Load(0);
    }

    void RunHeroTo(float z)
    {
        // The body is made on the first call and kept, so a later call runs on from wherever the
        // hero stands; a place already passed moves nothing.
        if (!hero) {
            Entity& entity = Entity::Create("Hero");
            entity.SetPosition({0, 0.5f, -2});
            entity.SetTag("Hero");
            entity.Add<SphereCollider>(0.3f);
            hero = &entity.Add<RigidBody>();
            hero->SetKinematic(true);
        }
        // Half a unit a frame keeps the sphere of radius 0.3 from leaping over a gem between two
        // frames.
        while (hero->Position().z < z) {
            hero->SetPosition(hero->Position() + Vec3(0, 0, 0.5f));
            RunFrames(1);
        }
    }

    std::vector<ClaimRewardsData> claimed;
    int collected = 0;
    RigidBody* hero = nullptr;
};

TEST_F(GemsOnTheRoad, AreCountedAndPlacedFromTheRoad)
{
    ASSERT_EQ(Gems().size(), 3u);
    EXPECT_EQ(model.GemsInLevel, 3);
    EXPECT_TRUE(IsNear(Gems()[1]->GetEntity().LocalPosition(), {0, 0, 4}));
}

TEST_F(GemsOnTheRoad, APickUpCountsOnceAndARestartBringsEveryGemBack)
{
    // Ends past the gems at 0 and 4 but short of the one at 8, hence two.
    RunHeroTo(4.5f);
    ASSERT_EQ(collected, 2);
    EXPECT_EQ(model.GemsCollected, 2);
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[0].Amount, 1);
    EXPECT_TRUE(IsNear(claimed[0].Position, Gems()[0]->GetEntity().Position()));
    GemView& first = *Gems()[0];
    EXPECT_TRUE(first.IsCollected);

    // Standing in a collected gem, or its magnet pull finding it again, raises nothing.
    RunFrames(3);
    hero->SetPosition({0, 0.5f, 0});
    RunFrames(2);
    EXPECT_EQ(collected, 2);

    // Moves the gem off its place first, so the restart has to restore its position as well as its
    // flag.
    first.GetEntity().SetPosition({3, 3, 3});
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FALSE(first.IsCollected);
    EXPECT_TRUE(IsNear(first.GetEntity().Position(), {0, 0, 0}));
    // The hero stood inside the first gem; two frames back at the start let the run enter all
    // three afresh. The test's tally is not reset by the restart, so 2 + 3 makes 5.
    hero->SetPosition({0, 0.5f, -2});
    RunFrames(2);
    RunHeroTo(8.5f);
    EXPECT_EQ(collected, 5) << "after the restart all three count again";
}

TEST_F(GemsOnTheRoad, TheMagnetCollectsLikeATouch)
{
    GemView& gem = *Gems()[2];
    // No hero body exists in this test and no frame runs, so the count, the flag and the reward
    // all have to come from this call.
    gem.RageCollect();
    EXPECT_TRUE(gem.IsCollected);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(model.GemsCollected, 1);
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_TRUE(IsNear(claimed[0].Position, gem.GetEntity().Position()));
}

TEST_F(GemsOnTheRoad, ACountedMobIsWorthTenGemsOnlyWithTheDiamondsAbility)
{
    for (auto ability : {SpecialAbility::None, SpecialAbility::BigSize, SpecialAbility::GetDiamonds}) {
        // Rewards pile up in the list, so it is emptied before each ability is tried.
        claimed.clear();
        model.CurSpecialAbility = ability;
        context->DispatchEvent(Events::MobCollected2);
        const bool pays = ability == SpecialAbility::GetDiamonds;
        ASSERT_EQ(claimed.size(), pays ? 1u : 0u) << static_cast<int>(ability);
        if (pays) {
            EXPECT_EQ(claimed[0].Amount, 10);
            EXPECT_EQ(claimed[0].Position, Vec3(0));
        }
    }
    EXPECT_EQ(model.GemsCollected, 0) << "the ten gems are not picked-up gems";
}

TEST_F(GemsOnTheRoad, SpinAtTheirSpeedOfScaledTimeAndLetGoOfTheirViewsOnAClear)
{
    Entity& stone = Gems()[0]->Transform();
    const float before = Corvix::Extensions::GetRotationY(stone);
    RunFrames(30);
    // The added 720 keeps the sum positive when the angle has wrapped: a difference of -315
    // becomes 405 and then 45.
    const float turned = std::fmod(Corvix::Extensions::GetRotationY(stone) - before + 720, 360.0f);
    EXPECT_NEAR(turned, 90 * 30 * FrameTime, 0.5f);

    // The view is picked before the Clear and called after it; a pick-up from a level that is gone
    // must no longer reach the count.
    GemView& old = *Gems()[1];
    context->DispatchEvent(LevelEvents::Clear);
    old.RageCollect();
    EXPECT_EQ(collected, 0);
}

} // namespace

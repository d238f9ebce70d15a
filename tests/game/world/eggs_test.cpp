/*
 * Loads a small level again and again to see when an egg takes the place of a mob, and then how
 * the egg is placed, collected and let go. Whether a load may place one depends on the egg states
 * in storage, so tests save the shop's state before they load. The choice is random, and tests
 * reseed the generator where they need an egg or a repeatable count. Collections are counted by a
 * listener on the context's root.
 */
#include "engine/core/random.h"
#include "engine/math/vectors.h"
#include "engine/storage/preferences.h"
#include "game/data/events.h"
#include "level_scene.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using ItemState = Game::Features::SkinShop::DataTypes::SkinShopItemState;

namespace {

/// One road of four mobs straight ahead, at z 2, 6, 10 and 14, and a shop of four eggs of which the
/// stored state says which are still locked.
class EggsOnTheRoad : public LevelScene {
protected:
    EggsOnTheRoad()
    {
        // A start of 2 puts the objects two units further on than their grid z: 0, 4, 8 and 12
        // become 2, 6, 10 and 14.
        settings.RoadStartSize = 2;
        settings.KeySegmentSize = 0;
        UseLevels(
            R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [{"_type": "Road", "_value": 1}]}],
               "_roads": [{"_id": 1, "_type": "Left", "_profileType": "Flat", "Steps": 5, "HasLava": false,
                           "_objects": [{"_type": "MobA", "_gridPosition": [4, 0, 0]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 4]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 8]},
                                        {"_type": "MobA", "_gridPosition": [4, 0, 12]}]}])");
        Start();
        context->Root().AddListener(Events::CollectedEggs, [this] { ++collected; });
        Shop().Initialize(0, 0, 5, 6);
    }

    Game::Features::SkinShop::SkinShopModel& Shop()
    {
        return context->Get<Game::Features::SkinShop::SkinShopModel>();
    }

    /// Stores the egg slots' states, as the shop would have saved them.
    void StoreEggs(std::vector<ItemState> states)
    {
        // Changing the model alone is not enough, since a load reads the stored state; the save is
        // what makes the new states count.
        Shop().EggsStates = std::move(states);
        Shop().SavePlayerState();
    }

    std::vector<EggView*> ShownEggs()
    {
        std::vector<EggView*> shown;
        // Leaves out eggs hidden by themselves and those under a hidden parent.
        for (EggView* egg : List<EggView>())
            if (egg->GetEntity().IsActiveInHierarchy())
                shown.push_back(egg);
        return shown;
    }

    int collected = 0;
};

TEST_F(EggsOnTheRoad, SixtyLoadsInAHundredHideAnEggWhileOneIsLockedAndNoneOnceAllAreUnlocked)
{
    // A fixed seed gives the same draws on every run, so the share checked below cannot fail by
    // chance now and then.
    Random::Reseed(12);
    int withEgg = 0;
    constexpr int Loads = 200;
    for (int i = 0; i < Loads; ++i) {
        Load(0);
        const auto shown = ShownEggs();
        ASSERT_LE(shown.size(), 1u);
        const auto hidden =
            std::ranges::count_if(Mobs(), [](MobView* mob) { return !mob->GetEntity().IsActiveSelf(); });
        ASSERT_EQ(hidden, static_cast<long>(shown.size())) << "the egg stands in for exactly one mob";
        withEgg += static_cast<int>(shown.size());
    }
    // Around 120 of 200 loads are expected to have an egg; the bounds allow 91 to 149.
    EXPECT_GT(withEgg, Loads * 45 / 100);
    EXPECT_LT(withEgg, Loads * 75 / 100);

    // The stored state is read at every load: with every egg unlocked there, none is placed.
    StoreEggs({ItemState::Unlocked, ItemState::Unlocked, ItemState::Equipped, ItemState::Unlocked,
               ItemState::Unlocked});
    // If eggs were still placed in 60 loads of 100, thirty empty loads in a row would be all but
    // impossible.
    for (int i = 0; i < 30; ++i) {
        Load(0);
        ASSERT_TRUE(ShownEggs().empty());
    }
    EXPECT_EQ(Shop().EquipEggs, 0) << "only the slots were stored; the rest is as the model had it";
}

TEST_F(EggsOnTheRoad, TheEggStandsUprightAboveItsMobAndCountsOnceWhenTheHeroRunsThrough)
{
    // Tries seeds from 1 upwards until a load places an egg, and gives up at 50 so that it cannot
    // loop for ever.
    for (int seed = 1; ShownEggs().empty(); ++seed) {
        ASSERT_LT(seed, 50);
        Random::Reseed(seed);
        Load(0);
    }
    EggView& egg = *ShownEggs().front();
    // The mob that was replaced is found by being switched off; it keeps its position, from which
    // the egg's is checked.
    const auto mob = std::ranges::find_if(Mobs(), [](MobView* m) { return !m->GetEntity().IsActiveSelf(); });
    ASSERT_NE(mob, Mobs().end());
    const Vec3 at = (*mob)->GetEntity().LocalPosition();
    EXPECT_TRUE(IsNear(egg.GetEntity().LocalPosition(), at + Vec3(0, 0.8f, 0)));
    EXPECT_TRUE(IsNear(egg.GetEntity().LocalScale(), {1.5f, 1.5f, 1.8f}));
    // Stood up about x: its length, local z, points up.
    EXPECT_TRUE(IsNear(egg.GetEntity().LocalRotation() * Vec3(0, 0, 1), {0, 1, 0}));

    // The run ends beyond the last mob at z 14, so it passes the egg whichever mob was replaced.
    // Its height of 0.8 is that of the egg.
    RunHeroTo({0, 0.8f, 18});
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(egg.GetEntity().IsActiveSelf());
    RunHeroTo({0, 0.8f, -2});
    EXPECT_EQ(collected, 1) << "a hidden egg takes no more touches";
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FALSE(egg.GetEntity().IsActiveSelf()) << "a restart does not bring it back";
}

TEST_F(EggsOnTheRoad, ASecondEggReplacesTheFirstAndOnlyTheLastLosesItsListenerOnClear)
{
    // With all eggs unlocked no load places one, so the only eggs are those the test asks for by
    // event.
    StoreEggs({ItemState::Unlocked, ItemState::Unlocked, ItemState::Unlocked, ItemState::Unlocked,
               ItemState::Unlocked});
    Load(0);
    ASSERT_TRUE(ShownEggs().empty());
    // A clear with no egg placed changes nothing.
    context->DispatchEvent(LevelEvents::Clear);
    EXPECT_EQ(collected, 0);

    Load(0);
    context->DispatchEvent(Events::ReplaceMobToEgg, Mobs()[0]);
    context->DispatchEvent(Events::ReplaceMobToEgg, Mobs()[3]);
    ASSERT_EQ(ShownEggs().size(), 2u);
    EggView& first = *ShownEggs()[0];
    EggView& second = *ShownEggs()[1];
    context->DispatchEvent(LevelEvents::Clear);
    // The trigger is invoked directly, without the hero, to tell which egg still has its listener
    // after the clear. An egg with none neither counts nor hides, so the second one stays active.
    second.TriggerEnter.Invoke();
    EXPECT_EQ(collected, 0) << "the newest egg no longer reports";
    first.TriggerEnter.Invoke();
    EXPECT_EQ(collected, 1) << "the older one still does, and hides itself";
    EXPECT_FALSE(first.GetEntity().IsActiveSelf());
    EXPECT_TRUE(second.GetEntity().IsActiveSelf());
}

} // namespace

/*
 * Checks that pooled tweens wait, run and chain under a TweenList, and that a finished one goes
 * back to the pool for reuse.
 */
#include "framework/animation/tween.h"
#include "support/engine_test.h"

using namespace Plugins::Engine::Tweens;

namespace {

class PooledTweens : public Testing::EngineTest {};

struct Probe : Tween {
    std::vector<float> deltas;
    void OnUpdated() override { deltas.push_back(_delta); }
};

TEST_F(PooledTweens, ShapesDelaysAndChainsRunInTheirOrder)
{
    Probe& first = Tween::Create<Probe>();
    Probe& second = Tween::Create<Probe>();
    EXPECT_EQ(first.instanceID, 0);
    EXPECT_EQ(second.instanceID, 1);
    first.SetType(TweenType::QuadOut);
    int completed = 0;
    // Then returns the tween it was given, so the last SetTime belongs to second: first takes 1
    // second, second half a second.
    first.SetTime(1).WithDelay(0.5f).OnComplete([&completed] { ++completed; }).Then(second).SetTime(0.5f);

    TweenList list;
    list.push_back(&first);
    list.Update(0.5f);
    EXPECT_TRUE(first.deltas.empty()) << "still waiting";
    list.Update(0.5f);
    list.Update(0.5f);
    EXPECT_EQ(first.deltas, (std::vector{0.25f, 0.75f}));
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0], &second);
    EXPECT_TRUE(second.deltas.empty()) << "a chained tween starts on the next update";
    list.Update(0.25f);
    EXPECT_EQ(second.deltas, (std::vector{0.5f}));

    // Back from the pool, reset, with the same id.
    EXPECT_TRUE(first.isDisposed);
    EXPECT_EQ(first.disposeCounter, 1);
    Probe& again = Tween::Create<Probe>();
    // Only first has been given back, as second is still in the list, so the pool has to hand out
    // this very object.
    EXPECT_EQ(&again, &first);
    EXPECT_FALSE(again.isDisposed);
    EXPECT_EQ(again.nextTween, nullptr);
}

} // namespace

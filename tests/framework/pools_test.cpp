/*
 * Checks two ways of reusing objects: a static pool per type for plain items, and a factory that
 * parks scene components under an inactive entity. Both hand out the object returned last before
 * making a new one. The tests compare addresses and instance numbers to tell a reused object from
 * a new one, and check what state is reset on the way.
 */
#include "framework/pooling/pool.h"
#include "framework_test.h"

using namespace Corvix::Essence;
using namespace Corvix::Pooling;
using namespace Engine;
using namespace Testing;

namespace PoolsDemo {

struct Tween : PoolItem {
    float progress = 0;
    int resets = 0;

private:
    // Runs when the item goes back to its pool. The progress is cleared for the next user, while
    // resets keeps counting across uses so a test can see how often this ran.
    void OnDisposed() override
    {
        progress = 0;
        ++resets;
    }
};

class GemView : public Component {
public:
    using Component::Component;
};

} // namespace PoolsDemo

namespace {

using namespace PoolsDemo;

class Pools : public FrameworkTest {
protected:
    ObjectTemplate<GemView> gemTemplate{"Gem", [](Entity& gem) -> GemView& {
                                            gem.SetLocalPosition({0, 1, 0});
                                            return gem.Add<GemView>();
                                        }};
};

TEST_F(Pools, APoolHandsBackTheLastObjectReturned)
{
    Tween& first = Pool<Tween>::Create();
    Tween& second = Pool<Tween>::Create();
    EXPECT_EQ(first.instanceID, 0);
    EXPECT_EQ(second.instanceID, 1);

    first.progress = 0.5f;
    first.Dispose();
    // A second Dispose has no effect: the counters below stay at 1, and the item is not put in the
    // pool twice.
    first.Dispose();
    EXPECT_TRUE(first.isDisposed);
    Tween& again = Pool<Tween>::Create();
    EXPECT_EQ(&again, &first);
    EXPECT_FALSE(again.isDisposed);
    EXPECT_EQ(again.disposeCounter, 1);
    EXPECT_EQ(again.resets, 1);
    EXPECT_EQ(again.progress, 0);

    // Numbers 0 and 1 are in use, so Fill adds 2 and 3. They come out last first, as 3 and then 2,
    // and the empty pool then makes number 4.
    Pool<Tween>::Fill(2);
    EXPECT_EQ(Pool<Tween>::Create().instanceID, 3);
    EXPECT_EQ(Pool<Tween>::Create().instanceID, 2);
    EXPECT_EQ(Pool<Tween>::Create().instanceID, 4);

    Restart();
    EXPECT_EQ(Pool<Tween>::Create().instanceID, 0) << "a new run has pools of its own";
}

TEST_F(Pools, AFactoryParksItsObjectsAndHandsOutTheLastFirst)
{
    Entity& road = Entity::Create("Road");
    Factory<GemView> gems(gemTemplate, &road, "Gem 1");
    GemView& made = gems.Create();
    EXPECT_EQ(made.GetEntity().Parent(), &road);
    EXPECT_EQ(made.GetEntity().Name(), "Gem 1");
    EXPECT_TRUE(IsNear(made.GetEntity().LocalPosition(), {0, 1, 0}))
        << "a new one keeps the template's place";

    std::vector<GemView*> parked{&made, &gems.Create(), &gems.Create()};
    // A copy is needed because Dispose empties the vector it is given.
    const std::vector<GemView*> order = parked;
    // Moves, turns and scales the objects away from their defaults, so the checks after reuse show
    // that the pose was reset.
    for (GemView* gem : parked)
        gem->GetEntity().SetLocalPose({5, 5, 5}, FromEuler({0, 90, 0}), Vec3(2));
    gems.Dispose(parked);
    EXPECT_TRUE(parked.empty());
    Entity& pool = *order[0]->GetEntity().Parent();
    EXPECT_EQ(pool.Name(), "GemView Pool");
    EXPECT_FALSE(pool.IsActiveSelf());
    EXPECT_EQ(pool.Children().size(), 3u);

    Entity& shelf = Entity::Create("Shelf");
    // Counts down because the object parked last comes out first: order[2], then order[1], then
    // order[0].
    for (int i = 2; i >= 0; --i) {
        GemView& reused = gems.Create(&shelf);
        EXPECT_EQ(&reused, order[i]);
        EXPECT_TRUE(reused.GetEntity().IsActiveInHierarchy());
        EXPECT_EQ(reused.GetEntity().Parent(), &shelf);
        // A reused object sits at the origin of its new parent, unlike a new one, which keeps the
        // template's {0, 1, 0}.
        EXPECT_TRUE(IsNear(reused.GetEntity().LocalPosition(), {}));
        EXPECT_TRUE(IsNear(reused.GetEntity().LocalScale(), Vec3(1)));
        EXPECT_EQ(reused.GetEntity().LocalRotation(), Quat());
    }
}

TEST_F(Pools, AFactoryEmptiesTheArraysThatItParks)
{
    Factory<GemView> gems(gemTemplate);
    GemView& loose = gems.Create();
    EXPECT_EQ(loose.GetEntity().Parent(), nullptr) << "at the top of the scene";
    EXPECT_EQ(loose.GetEntity().Name(), "Gem");

    // An array cannot shrink, so its slots are set to null instead. The null in the middle must be
    // skipped.
    std::array<GemView*, 3> slots{&loose, nullptr, &gems.Create()};
    gems.Dispose(std::span(slots));
    EXPECT_EQ(slots, (std::array<GemView*, 3>{}));
    gems.Fill(2);
    // Two parked from the array and two from Fill make four; the null slot added nothing.
    EXPECT_EQ(loose.GetEntity().Parent()->Children().size(), 4u);
}

TEST_F(Pools, ABoundFactoryHandsOutAFreshObjectPerResolution)
{
    struct Counter {
        // Takes two gems from the container in one resolution, to show whether they are the same
        // object.
        Counter(GemView& first, GemView& second) : same(&first == &second) {}
        bool same;
    };
    TestContext& context = StartContext([this](TestContext& context) {
        context.BindFactory(gemTemplate, "Bound gem");
        context.Bind<Counter>();
    });
    EXPECT_FALSE(context.Get<Counter>().same);
    Factory<GemView>& factory = context.Get<Factory<GemView>>();
    GemView& gem = context.Get<GemView>();
    EXPECT_EQ(gem.GetEntity().Name(), "Bound gem");
    factory.Dispose(gem);
    // The container draws from the same factory, so the gem just parked is the next one resolved.
    EXPECT_EQ(&context.Get<GemView>(), &gem);
}

} // namespace

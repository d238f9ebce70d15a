/*
 * Checks small components frame by frame: a pulse and a shake that come back to rest, a selector
 * that removes itself and a singleton made on demand.
 */
#include "engine/scene/entity.h"
#include "framework/components/animate_component.h"
#include "framework/components/parent_selector.h"
#include "framework/components/singleton.h"
#include "framework/extensions/transform_extensions.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

class AnimateComponents : public EngineTest {};

TEST_F(AnimateComponents, APulseSwellsAndEndsAtOne)
{
    Entity& entity = Entity::Create("Gem");
    // The depth of 3 differs from the other two, so the last check would notice a pulse that ended
    // at 1 on each axis.
    entity.SetLocalScale({1, 1, 3});
    auto& pulse = entity.Add<Components::PulseComponent>();
    RunFrames(1, 0.1f);
    pulse.Animate();
    RunFrames(1, 0.1f);
    EXPECT_NEAR(entity.LocalScale().x, 1.4f, 1e-5);
    RunFrames(5, 0.1f);
    EXPECT_EQ(entity.LocalScale(), Vec3(1, 1, 3));
}

TEST_F(AnimateComponents, AShakeEndsUpright)
{
    Entity& entity = Entity::Create("Chest");
    auto& shake = entity.Add<Components::ShakeComponent>();
    shake.Animate();
    RunSeconds(0.3f);
    // Measured as a difference from 0, so that a tilt to either side counts.
    EXPECT_GT(std::abs(DeltaAngle(0, Corvix::Extensions::GetRotationZ(entity))), 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(DeltaAngle(0, Corvix::Extensions::GetRotationZ(entity)), 0, 1e-3);
}

TEST_F(AnimateComponents, AParentSelectorRemovesItself)
{
    Entity& entity = Entity::Create("Group");
    entity.Add<Helpers::ParentSelector>();
    RunFrames(1);
    EXPECT_EQ(entity.Get<Helpers::ParentSelector>(), nullptr);
}

class Jukebox : public Singleton<Jukebox> {
public:
    using Singleton::Singleton;
};

TEST_F(AnimateComponents, ASingletonIsFoundOrMadeAndNotRemadeAfterItEnds)
{
    // Nothing has created a Jukebox yet, so this call has to make one.
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Jukebox::Instance(), first);
    RunFrames(1);
    first->GetEntity().DestroyNow();
    // Once the instance has been destroyed, asking again gives null and one warning, not a new
    // entity.
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

} // namespace

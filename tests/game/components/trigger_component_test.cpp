/*
 * Sends tagged bodies through a trigger volume and counts the entries its component raises. Each
 * walk makes a new kinematic walker that moves itself in the physics step, and removes it
 * afterwards, so the count grows by at most one a walk.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/entity.h"
#include "game/components/buttons/trigger_component.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Game::Components::Buttons;
using namespace Testing;

namespace {

/// Moves its body forward in every physics step.
class Walker : public Component {
public:
    using Component::Component;

private:
    void PhysicsUpdate() override
    {
        // From z 0 it takes 20 steps of 0.25 to reach the gate's centre at z 5. A step is shorter
        // than the gate's depth of 1, so the body cannot jump over it.
        GetEntity().Get<RigidBody>()->SetPosition(GetEntity().Position() + Vec3(0, 0, 0.25f));
    }
};

class Triggers : public EngineTest {
protected:
    Triggers()
    {
        gate.SetLocalPosition({0, 1, 5});
        gate.Add<BoxCollider>(Vec3(4, 2, 1)).SetTrigger(true);
        trigger.TriggerEnter.AddListener([this] { ++entries; });
    }

    /// Walks a body with that tag through the gate.
    void WalkThrough(const std::string& tag)
    {
        Entity& walker = Entity::Create("Walker");
        walker.SetTag(tag);
        walker.SetLocalPosition({0, 1, 0});
        walker.Add<RigidBody>().SetKinematic(true);
        walker.Add<CapsuleCollider>(0.3f, 1.8f);
        walker.Add<Walker>();
        RunFrames(60);
        // Removed at once, so no earlier walker is left in the scene during the next walk.
        walker.DestroyNow();
    }

    Entity& gate = Entity::Create("Gate");
    TriggerComponent& trigger = gate.Add<TriggerComponent>();
    int entries = 0;
};

TEST_F(Triggers, OnlyTheHeroEntersAndOnlyWhileEnabled)
{
    WalkThrough("Hero");
    EXPECT_EQ(entries, 1);
    WalkThrough("Boss");
    EXPECT_EQ(entries, 1) << "other tags never";
    trigger.SetEnabled(false);
    WalkThrough("Hero");
    EXPECT_EQ(entries, 1) << "a disabled trigger ignores the hero";
    // The entry missed while disabled is not made up for: the count rises only with the walk that
    // follows.
    trigger.SetEnabled(true);
    WalkThrough("Hero");
    EXPECT_EQ(entries, 2);
}

} // namespace

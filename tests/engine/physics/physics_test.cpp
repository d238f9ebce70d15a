/*
 * Moves entities with colliders through the physics world and compares what they report with exact
 * lists or positions. Most trigger tests share one log, written by ContactLog components on both
 * sides of a contact, so the order of the lines is checked along with their number. The other
 * tests cast rays, drop and push bodies, and scale or rebuild colliders. Several of them act
 * between frames on purpose, to tell what takes effect at once from what waits for a physics step.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

/// Writes down every trigger contact of its entity.
class ContactLog : public Component {
public:
    ContactLog(Entity& entity, Texts& log) : Component(entity), _log(log) {}

    // Called after the line is logged, so a test can deactivate or destroy entities in the middle
    // of a contact.
    std::function<void(Collider&)> onEnter;

private:
    void TriggerEntered(Collider& other) override
    {
        _log.push_back(GetEntity().Name() + " meets " + other.GetEntity().Name());
        if (onEnter)
            onEnter(other);
    }
    void TriggerExited(Collider& other) override
    {
        _log.push_back(GetEntity().Name() + " leaves " + other.GetEntity().Name());
    }

    // Refers to the test's own list, so that the lines of several entities stand in one order.
    Texts& _log;
};

/// Moves its body by a fixed step in every physics step.
class Runner : public Component {
public:
    Runner(Entity& entity, Vec3 step, bool jumps) : Component(entity), _step(step), _jumps(jumps) {}

private:
    void PhysicsUpdate() override
    {
        // Setting the entity's position is a jump, with nothing met on the way. Setting the body's
        // is a movement, which also meets what lies between the two places.
        if (_jumps)
            GetEntity().SetPosition(GetEntity().Position() + _step);
        else
            GetEntity().Get<RigidBody>()->SetPosition(GetEntity().Position() + _step);
    }

    Vec3 _step;
    bool _jumps;
};

class Simulation : public EngineTest {
protected:
    // Shared by the gates and heroes of a test. The tests clear it between stages, so that an
    // expected list covers one stage alone.
    Texts log;

    /// A thin trigger across the road at z = 10.
    Entity& MakeGate(std::string name = "Gate", float depth = 0.2f)
    {
        Entity& gate = Entity::Create(std::move(name));
        gate.SetLocalPosition({0, 1, 10});
        gate.Add<BoxCollider>(Vec3(4, 2, depth)).SetTrigger(true);
        gate.Add<ContactLog>(log);
        return gate;
    }

    Entity& MakeHero(Vec3 position = {0, 1, 0})
    {
        Entity& hero = Entity::Create("Hero");
        hero.SetTag("Hero");
        hero.SetLocalPosition(position);
        // Kinematic, so it goes where it is put: gravity and collisions do not move it.
        hero.Add<RigidBody>().SetKinematic(true);
        hero.Add<CapsuleCollider>(0.3f, 1.8f);
        hero.Add<ContactLog>(log);
        return hero;
    }

    static Entity& MakeFloor()
    {
        Entity& floor = Entity::Create("Floor");
        // The box is 1 high, so its top lies at y = 0.
        floor.SetLocalPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>(Vec3(20, 1, 40));
        return floor;
    }
};

TEST_F(Simulation, AHeroMovedThroughATriggerEntersAndLeavesItOnceHoweverFast)
{
    struct Case {
        float stepZ;
        bool jumps;
        Texts heard;
    };
    // The trigger's side is told first, in the end as in the beginning of a contact.
    const Texts both{"Gate meets Hero", "Hero meets Gate", "Gate leaves Hero", "Hero leaves Gate"};
    for (const auto& [stepZ, jumps, heard] :
         {Case{0.05f, false, both}, {0.3f, false, both}, {6, false, both}, {6, true, {}}}) {
        Entity& gate = MakeGate();
        Entity& hero = MakeHero();
        hero.Add<Runner>(Vec3(0, 0, stepZ), jumps);
        // Enough frames to pass z = 20 at any pace. Steps of 6 give 3 + 2 = 5 frames, with the
        // hero at 6 and then at 12, so it never stands in the gate, which is 0.2 deep at z = 10.
        RunFrames(static_cast<int>(20 / stepZ) + 2);
        EXPECT_EQ(log, heard) << "steps of " << stepZ << (jumps ? ", jumping" : "");
        gate.DestroyNow();
        hero.DestroyNow();
        // Cleared after both are destroyed, so that nothing logged by their going reaches the next
        // case.
        log.clear();
    }
}

TEST_F(Simulation, WithinAStepEveryBeginningIsToldBeforeAnyEnd)
{
    // Out of one lava cell into the next: whoever counts the cells never sees the count drop to 0.
    MakeGate("Near", 0.2f);
    MakeGate("Far", 2).SetLocalPosition({0, 1, 12});
    Entity& hero = MakeHero();
    RunFrames(1);
    // A single movement from z = 0 to 12, right through Near and into Far, so one step holds two
    // beginnings and one end.
    hero.Get<RigidBody>()->SetPosition({0, 1, 12});
    RunFrames(1);
    const auto firstEnd = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("leaves") != std::string::npos;
    });
    // Two contacts, each heard by both sides, make four lines before the first end.
    EXPECT_EQ(std::count_if(log.begin(), firstEnd,
                            [](const std::string& line) { return line.find("meets") != std::string::npos; }),
              4);
    // Nothing else follows: the hero still stands in Far.
    EXPECT_EQ(std::vector(firstEnd, log.end()), (Texts{"Near leaves Hero", "Hero leaves Near"}));
}

TEST_F(Simulation, ATriggerOnAKinematicBodyMeetsScenery)
{
    Entity& coin = Entity::Create("Coin");
    coin.SetLocalPosition({0, 1, 3});
    coin.Add<SphereCollider>(0.5f);
    coin.Add<ContactLog>(log);
    Entity& hero = MakeHero();
    // Here the hero is the trigger and the coin a solid collider without a body, the reverse of
    // the gate tests.
    hero.Get<CapsuleCollider>()->SetTrigger(true);
    hero.Add<Runner>(Vec3(0, 0, 0.5f), false);
    RunFrames(20);
    EXPECT_EQ(log, (Texts{"Hero meets Coin", "Coin meets Hero", "Hero leaves Coin", "Coin leaves Hero"}));
}

TEST_F(Simulation, ALeavingColliderEndsItsContactsAtOnce)
{
    MakeGate("Gate", 3);
    // The gate reaches from z = 8.5 to 11.5, so the hero stands in it from the start.
    Entity& hero = MakeHero({0, 1, 10});
    RunFrames(1);
    ASSERT_EQ(log, (Texts{"Gate meets Hero", "Hero meets Gate"}));
    log.clear();

    hero.SetActive(false);
    // Read before another frame runs: the end is told within SetActive itself.
    EXPECT_EQ(log, Texts{"Gate leaves Hero"}) << "only the side that stays hears it";
    RunFrames(2);
    hero.SetActive(true);
    RunFrames(1);
    // The two frames without the hero added no second end, and its return counts as a new contact
    // for both sides.
    EXPECT_EQ(log, (Texts{"Gate leaves Hero", "Gate meets Hero", "Hero meets Gate"}));
    log.clear();

    // Switching detection off has the same effect on the log as deactivating the entity.
    hero.Get<RigidBody>()->SetDetectCollisions(false);
    RunFrames(2);
    hero.Get<RigidBody>()->SetDetectCollisions(true);
    RunFrames(1);
    EXPECT_EQ(log, (Texts{"Gate leaves Hero", "Gate meets Hero", "Hero meets Gate"}));
    log.clear();

    // Destroy waits for the end of the frame, so the gate hears nothing yet, and afterwards it
    // hears the end just once.
    hero.Destroy();
    EXPECT_EQ(log, Texts()) << "until the end of the frame";
    RunFrames(1);
    EXPECT_EQ(log, Texts{"Gate leaves Hero"});
    RunFrames(3);
    EXPECT_EQ(log, Texts{"Gate leaves Hero"});
}

TEST_F(Simulation, ADestroyedFallingBodyLeavesTheTriggerItFellInto)
{
    MakeFloor();
    Entity& pit = MakeGate("Pit", 4);
    pit.SetLocalPosition({0, 0.5f, 0});
    Entity& brick = Entity::Create("Brick");
    brick.SetLocalPosition({0, 3, 0});
    brick.Add<RigidBody>();
    brick.Add<BoxCollider>(Vec3(0.5f));
    // Destroys the brick from inside the callback that reports it, while the physics step's
    // contacts are being told.
    pit.Get<ContactLog>()->onEnter = [&brick](Collider& other) {
        if (&other.GetEntity() == &brick)
            brick.Destroy();
    };
    RunSeconds(2);
    // The pit also reaches 0.5 into the floor, but neither of those two has a body, and the log
    // has no line for them.
    EXPECT_EQ(log, (Texts{"Pit meets Brick", "Pit leaves Brick"}));
}

TEST_F(Simulation, AColliderInTheMiddleOfATriggerCallbackDoesNotHearWhatItMissed)
{
    // The gate deactivates the hero as it is told of it, before the hero hears of the gate.
    Entity& gate = MakeGate("Gate", 3);
    Entity& hero = MakeHero({0, 1, 10});
    gate.Get<ContactLog>()->onEnter = [&hero](Collider&) { hero.SetActive(false); };
    RunFrames(2);
    // The hero has no line at all: it left before its turn came, so it hears neither the beginning
    // nor the end.
    EXPECT_EQ(log, (Texts{"Gate meets Hero", "Gate leaves Hero"}));
}

TEST_F(Simulation, LayersThatDoNotCollideNeverMeet)
{
    Entity& gate = MakeGate("Gate", 3);
    gate.SetLayer(5);
    // Set as (5, 0) and read back below as (0, 5): the order of the two layers makes no
    // difference.
    Physics::SetLayersCollide(5, 0, false);
    MakeHero({0, 1, 10});
    RunFrames(2);
    EXPECT_EQ(log, Texts());
    EXPECT_FALSE(Physics::LayersCollide(0, 5));
    EXPECT_TRUE(Physics::LayersCollide(5, 5));

    Entity& other = MakeGate("Other", 3);
    other.SetLayer(6);
    RunFrames(1);
    // Layer 6 still meets the hero's layer, so just the one pair was cut.
    EXPECT_EQ(log, (Texts{"Other meets Hero", "Hero meets Other"}));
}

TEST_F(Simulation, ARayCastSeesCollidersAsTheyStandNow)
{
    // A road of two triangles, 40 long, at height 2, put down in this very frame.
    Entity& road = Entity::Create("Road");
    road.SetLayer(8);
    road.SetLocalPosition({0, 2, 0});
    const Vec3 corners[] = {{-3, 0, 0}, {3, 0, 0}, {3, 0, 40}, {-3, 0, 40}};
    // Wound so that the cross product of a triangle's first two edges points up, which is the
    // normal that the hit reports below.
    const uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
    road.Add<MeshCollider>().SetMesh(corners, triangles);
    Entity& box = Entity::Create("Box");
    box.SetLocalPosition({0, 0, 60});
    box.Add<BoxCollider>(Vec3(2));
    Entity& trigger = MakeGate("Lava", 2);
    trigger.SetLayer(8);
    // Hangs above the road in the ray's way and on the road's layer, so that only its being a
    // trigger can keep the ray from stopping there.
    trigger.SetLocalPosition({0, 4, 20});

    const auto downAt = [](float z, uint32_t mask) {
        // Straight down from y = 10, so the distance is 10 less the height of what is hit: 8 for
        // the road at 2, 9 for the box with its top at 1. A miss gives -1.
        const auto hit = Physics::Raycast({0, 10, z}, -Axis::Y, 10, mask);
        return hit ? hit->distance : -1.0f;
    };
    const uint32_t roads = 1u << 8;
    EXPECT_NEAR(downAt(20, roads), 8, 1e-4f) << "triggers are never hit";
    EXPECT_EQ(downAt(60, roads), -1) << "the box is on another layer";
    EXPECT_NEAR(downAt(60, Physics::AllLayers), 9, 1e-4f);

    road.SetLocalPosition({0, 3, 0});
    box.SetLocalScale(Vec3(3));
    // No frame has run since the changes. The road at 3 gives 7, and so does the box, whose top
    // has grown from 1 to 3.
    EXPECT_NEAR(downAt(20, roads), 7, 1e-4f);
    EXPECT_NEAR(downAt(60, Physics::AllLayers), 7, 1e-4f);
    // The direction need not have length 1.
    const auto hit = Physics::Raycast({0, 10, 20}, {0, -5, 0}, 10, roads);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, road.Get<MeshCollider>());
    EXPECT_TRUE(IsNear(hit->point, Vec3(0, 3, 20)));
    EXPECT_TRUE(IsNear(hit->normal, Axis::Y));

    road.SetActive(false);
    EXPECT_EQ(downAt(20, roads), -1);
    EXPECT_EQ(downAt(20, 0), -1);
    EXPECT_EQ(downAt(20, Physics::AllLayers), -1);
    // A ray without a direction hits nothing, even with the box right below its start.
    EXPECT_FALSE(Physics::Raycast({0, 10, 60}, Vec3(), 10));
}

TEST_F(Simulation, ABodyFallsAndComesToRestOnABox)
{
    MakeFloor();
    Entity& crate = Entity::Create("Crate");
    crate.SetLocalPosition({0, 5, 0});
    RigidBody& body = crate.Add<RigidBody>();
    crate.Add<BoxCollider>(Vec3(1));
    // The other way round: the body takes over a collider that stood alone.
    Entity& ball = Entity::Create("Ball");
    ball.SetLocalPosition({5, 5, 0});
    ball.Add<SphereCollider>(0.5f);
    ball.Add<RigidBody>();
    RunSeconds(0.5f);
    // With g at about 9.8 the fall is 1.2 and the speed 4.9, so both limits leave some room.
    EXPECT_LT(crate.Position().y, 5 - 0.9f) << "about g t² / 2 after half a second";
    EXPECT_LT(body.Velocity().y, -4);
    RunSeconds(4);
    // Half the crate's height above the floor's top at 0; the ball's radius gives the same number.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.Velocity().y, 0, 0.01f);
    EXPECT_TRUE(body.IsSleeping());

    body.SetUseGravity(false);
    body.SetPosition({0, 5, 0});
    RunSeconds(1);
    // Without gravity the body hangs where it was put, with no speed left over from the fall.
    EXPECT_TRUE(IsNear(crate.Position(), Vec3(0, 5, 0)));
}

TEST_F(Simulation, ForceModesChangeTheVelocityByTheirRules)
{
    struct Case {
        ForceMode mode;
        float expected;
    };
    // With mass 2 and a push of 10, the modes differ by whether they divide by the mass and
    // whether they multiply by the step of 1/60 s: 10 / 2 = 5, 10, 10 / 2 / 60 and 10 / 60.
    for (const auto [mode, expected] : {Case{ForceMode::Impulse, 5},
                                        {ForceMode::VelocityChange, 10},
                                        {ForceMode::Force, 5.0f / 60},
                                        {ForceMode::Acceleration, 10.0f / 60}}) {
        Entity& ball = Entity::Create("Ball");
        RigidBody& body = ball.Add<RigidBody>();
        ball.Add<SphereCollider>();
        body.SetUseGravity(false);
        body.SetMass(2);
        body.AddForce({0, 0, 10}, mode);
        RunFrames(1);
        EXPECT_NEAR(body.Velocity().z, expected, 1e-4f) << static_cast<int>(mode);
        // The next ball appears at the same place, so this one has to be gone by then.
        ball.DestroyNow();
    }
}

TEST_F(Simulation, AKinematicBodySendsTheDynamicBodiesInItsWayFlying)
{
    MakeFloor();
    Entity& brick = Entity::Create("Brick");
    brick.SetLocalPosition({0, 0.25f, 10});
    RigidBody& body = brick.Add<RigidBody>();
    brick.Add<BoxCollider>(Vec3(0.5f));
    // Lets the brick settle on the floor before the hero sets out.
    RunSeconds(0.5f);

    Entity& hero = MakeHero();
    hero.Add<Runner>(Vec3(0, 0, 0.2f), false);
    RunSeconds(1);
    EXPECT_GT(brick.Position().z, 11);
    // Sixty steps of 0.2 make 12, as if the brick had not been in the way.
    EXPECT_TRUE(IsNear(hero.Position(), Vec3(0, 1, 12), 1e-3f)) << "the hero itself goes on unhindered";

    // Turning the flying brick kinematic stops it where it is and clears its velocity.
    body.SetKinematic(true);
    const Vec3 stopped = brick.Position();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(brick.Position(), stopped));
    EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(Simulation, CollidersFollowTheirEntityAndItsScale)
{
    Entity& parent = Entity::Create("Parent");
    Entity& arm = parent.AddChild("Arm", {2, 0, 0});
    // The second argument shifts the box from its entity, and the parent's scale applies to that
    // shift as well.
    arm.Add<BoxCollider>(Vec3(1), Vec3(0, 1, 0));
    parent.SetLocalPosition({0, 0, 5});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    // The arm now stands at (0, 0, 1) with its box 2 above it, 2 high.
    const auto hit = Physics::Raycast({0, 10, 1}, -Axis::Y, 20);
    ASSERT_TRUE(hit);
    // The arm's offset of 2 doubles to 4 and turns towards -z, so it stands at 5 - 4 = 1. The box
    // has its centre at y = 2 and its top at 3.
    EXPECT_NEAR(hit->distance, 10 - 3, 1e-4f);

    // Hero-sized growth reaches the body's own colliders too.
    Entity& hero = MakeHero({0, 0, 20});
    hero.SetLocalScale(Vec3(3));
    const auto top = Physics::Raycast({0, 10, 20}, -Axis::Y, 20);
    ASSERT_TRUE(top);
    // Half of the capsule's 1.8 is 0.9, and three times that puts its top at 2.7.
    EXPECT_NEAR(top->distance, 10 - 2.7f, 1e-3f);
}

TEST_F(Simulation, ABodyOfSeveralCollidersTellsWhichOfThemWasMet)
{
    Entity& cart = Entity::Create("Cart");
    RigidBody& body = cart.Add<RigidBody>();
    body.SetKinematic(true);
    cart.Add<BoxCollider>(Vec3(1), Vec3(-2, 0, 0));
    auto& right = cart.Add<SphereCollider>(0.5f, Vec3(2, 0, 0));
    const auto hit = Physics::Raycast({2, 10, 0}, -Axis::Y, 20);
    ASSERT_TRUE(hit);
    // The hit names the collider that was struck, not just the body, which has two.
    EXPECT_EQ(hit->collider, &right);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);

    Entity& gate = MakeGate();
    gate.SetLocalPosition({2, 0, 0});
    // Made small enough to reach the sphere at x = 2 but not the box at -2.
    gate.Get<BoxCollider>()->SetSize(Vec3(1));
    Collider* met = nullptr;
    gate.Get<ContactLog>()->onEnter = [&met](Collider& other) { met = &other; };
    RunFrames(1);
    EXPECT_EQ(met, &right);
}

TEST_F(Simulation, AMeshColliderRefusesTrianglesOfMissingVertices)
{
    Entity& road = Entity::Create("Road");
    const Vec3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Index 3 is one past the last of three vertices. The error names the entity, so that the
    // faulty mesh can be found.
    const uint32_t triangles[] = {0, 1, 3};
    EXPECT_EQ(ErrorOf([&] { road.Add<MeshCollider>().SetMesh(corners, triangles); }),
              "A triangle of the mesh collider on \"Road\" names a vertex that it lacks.");
}

} // namespace

/*
 * Checks the helpers that edit one part of a position, rotation or scale and leave the rest alone,
 * for entities, for rigid bodies and for plain vectors. Edits build on one another within a test,
 * so the expected numbers depend on the order of the calls.
 */
#include "engine/physics/rigid_body.h"
#include "framework/extensions/entity_extension.h"
#include "framework/extensions/rigid_body_extension.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/extensions/vector_extensions.h"
#include "support/engine_test.h"

using namespace Corvix::Extensions;
using namespace Engine;
using namespace Testing;

namespace {

class TransformExtensions : public EngineTest {
protected:
    Entity& parent = Entity::Create("Parent");
    Entity& child = CreateChild(parent, "Child");
};

TEST_F(TransformExtensions, OneAxisEditsKeepTheOthers)
{
    // Moving the parent makes world and local positions differ: world x 1 is local x 1 - 10 = -9.
    parent.SetPosition({10, 0, 0});
    SetXZ(child, 1, 2);
    AddY(child, 3);
    EXPECT_TRUE(IsNear(child.Position(), {1, 3, 2}));
    EXPECT_TRUE(IsNear(child.LocalPosition(), {-9, 3, 2}));
    SetLocalX(child, 0);
    EXPECT_TRUE(IsNear(child.Position(), {10, 3, 2}));
    // The factor is not clamped: from 2 towards 4 by 2 gives 2 + 2 * 2 = 6.
    LerpToZ(child, 4, 2);
    EXPECT_FLOAT_EQ(child.Position().z, 6);
    SetScale(child, 2);
    SetScaleY(child, 5);
    // Scale is (2, 5, 2) by now. Halfway to 4 makes x 3, y is already 5, and z is left out.
    LerpScaleXY(child, 4, 5, 0.5f);
    EXPECT_TRUE(IsNear(child.LocalScale(), {3, 5, 2}));
}

TEST_F(TransformExtensions, EulerEditsReadTheRotationBack)
{
    SetRotation(child, 0, 350, 30);
    // 350 + 20 = 370, which is read back as 10.
    AddRotationY(child, 20);
    EXPECT_NEAR(GetRotationY(child), 10, 1e-3);
    SetRotationXY(child, 10, 20);
    EXPECT_TRUE(IsNear(GetRotation(child), {10, 20, 30}, 1e-3f));
    SetLocalRotationZ(child, 0);
    EXPECT_NEAR(GetLocalRotationZ(child), 0, 1e-3);
}

TEST_F(TransformExtensions, ChildrenAreFoundAndCleared)
{
    CreateChild(child, "Head");
    EXPECT_EQ(GetChild(parent, "Child/Head"), child.Children()[0].get());
    EXPECT_EQ(GetChild(parent, "Hand"), nullptr);
    // "Child" exists but carries no such component; that gives null, just as a missing child does.
    EXPECT_EQ(GetChildComponent<Component>(parent, "Child"), nullptr);
    CreateChild(parent, "Second");
    Clear(parent);
    EXPECT_TRUE(parent.Children().empty());
}

TEST(VectorExtensions, CopiesAndMagnitudes)
{
    using namespace Corvix::Basics::Extensions;
    // The inner call gives (4, 5, 3), and taking 1 from z makes it 2.
    EXPECT_EQ(SubstractZ(SetXY(Vec3(1, 2, 3), 4, 5), 1), Vec3(4, 5, 2));
    EXPECT_TRUE(IsNear(RotateToY(Vec3(0, 0, 1), 90), {1, 0, 0}));
    EXPECT_EQ(GetMagnitude({0, -3}), 3);
    EXPECT_EQ(GetMagnitude({3, 4}), 5);
    EXPECT_EQ(GetMagnitude({0, 0}), 0);
}

} // namespace

namespace {

TEST_F(TransformExtensions, BodyEditsMoveTheBodyAndItsEntity)
{
    RigidBody& body = child.Add<RigidBody>();
    // A kinematic body is not moved by gravity or forces, so only the edits decide where it ends
    // up.
    body.SetKinematic(true);
    Plugins::Corvix::Extensions::SetXZ(body, 4, 5);
    Plugins::Corvix::Extensions::AddY(body, 1);
    Plugins::Corvix::Extensions::SetRotation(body, 0, 30, 0);
    Plugins::Corvix::Extensions::AddRotationY(body, 10);
    EXPECT_TRUE(IsNear(body.Position(), {4, 1, 5}));
    // The entity has followed its body although no frame was run in between.
    EXPECT_TRUE(IsNear(child.Position(), {4, 1, 5}));
    EXPECT_NEAR(Plugins::Corvix::Extensions::GetRotationY(body), 40, 1e-3);
}

} // namespace

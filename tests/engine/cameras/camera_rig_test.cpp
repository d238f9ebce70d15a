/*
 * Drives a camera rig through priority switches, blends, following, obstacles and shakes, and
 * checks where the main camera ends up after a counted number of frames. The rig sits on the
 * camera's own entity and picks its shot by priority from virtual cameras on other entities. Tests
 * change settings first and then run frames, since the rig acts on a change during a frame. The
 * counts matter: 60 frames make a second, and the frame in which a new camera wins still shows the
 * blend at its start.
 */
#include "engine/cameras/camera_impulse.h"
#include "engine/cameras/camera_rig.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

// With progress equal to the share of time gone by, half the time gives half the distance, so the
// tests can work out positions by hand.
float Linear(float p)
{
    return p;
}

/// The main camera with its rig, and virtual cameras to switch between.
class CameraRigs : public EngineTest {
protected:
    CameraRigs()
    {
        Entity& eye = Entity::Create("Main Camera");
        camera = &eye.Add<Camera>();
        rig = &eye.Add<CameraRig>();
    }

    // The blend time belongs to the camera being switched to, not to the one being left. A time of
    // 0 makes the switch a cut.
    VirtualCamera& Add(const std::string& name, Vec3 position, int priority, float blendTime = 1)
    {
        Entity& entity = Entity::Create(name);
        entity.SetPosition(position);
        auto& virtualCamera = entity.Add<VirtualCamera>();
        virtualCamera.SetPriority(priority);
        virtualCamera.blendTime = blendTime;
        virtualCamera.blendEasing = Linear;
        return virtualCamera;
    }

    // Reads what the rig wrote to the camera's entity, shake included. The rig's Output gives the
    // same shot without the shake.
    Vec3 Shown() const { return camera->GetEntity().Position(); }

    Camera* camera = nullptr;
    CameraRig* rig = nullptr;
};

TEST_F(CameraRigs, ShowsTheHighestPriorityAndBlendsToEachNewWinner)
{
    VirtualCamera& a = Add("A", {0, 0, 0}, 1);
    VirtualCamera& b = Add("B", {10, 0, 0}, 0);
    RunFrames(1);
    // The first shot cuts: there is nothing to blend from.
    EXPECT_EQ(rig->LiveCamera(), &a);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0}));

    b.SetPriority(2);
    RunFrames(1);
    EXPECT_EQ(rig->LiveCamera(), &b);
    // The switch took one frame at progress 0, so 30 more of the 60 frames bring x to 5 of 10.
    RunFrames(30);
    // Half way through its second, on the straight easing.
    EXPECT_TRUE(rig->IsBlending());
    EXPECT_NEAR(Shown().x, 5, 0.01f);
    // One frame more than the blend still needs, so that rounding in the summed time can't leave
    // it unfinished.
    RunFrames(31);
    EXPECT_FALSE(rig->IsBlending());
    EXPECT_TRUE(IsNear(Shown(), {10, 0, 0}));

    // Among equals the one raised last wins; a camera that stops running drops out.
    a.SetPriority(2);
    RunFrames(61);
    EXPECT_EQ(rig->LiveCamera(), &a);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0}));
    // A and B both stand at priority 2 here, so without A the rig blends back to B.
    a.GetEntity().SetActive(false);
    RunFrames(61);
    EXPECT_TRUE(IsNear(Shown(), {10, 0, 0}));
}

TEST_F(CameraRigs, ABlendCutShortGoesOnFromWhereItHadComeTo)
{
    Add("A", {0, 0, 0}, 1);
    VirtualCamera& b = Add("B", {10, 0, 0}, 0);
    VirtualCamera& c = Add("C", {0, 10, 0}, 0, 0.5f);
    RunFrames(1);
    b.SetPriority(2);
    // One frame for the switch and 30 of blending stop this at half way, about (5, 0, 0).
    RunFrames(31);
    const Vec3 halfWay = Shown();

    c.SetPriority(3);
    RunFrames(1);
    // No jump at the switch, and the new blend runs its own time from there.
    EXPECT_TRUE(IsNear(Shown(), halfWay));
    // C blends in half a second, which is 30 frames, so 15 are half of it: from (5, 0, 0) towards
    // (0, 10, 0) that is (2.5, 5, 0).
    RunFrames(15);
    EXPECT_TRUE(IsNear(Shown(), (halfWay + Vec3(0, 10, 0)) * 0.5f, 0.02f));
    RunFrames(16);
    EXPECT_TRUE(IsNear(Shown(), {0, 10, 0}));

    // A camera that cuts.
    b.blendTime = 0;
    b.SetPriority(4);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Shown(), {10, 0, 0}));
}

TEST_F(CameraRigs, FollowAndLookAtKeepTheSubjectAtItsScreenPoint)
{
    Entity& subject = Entity::Create("Hero");
    VirtualCamera& running = Add("Running", {}, 1, 0);
    running.Follow(&subject);
    running.LookAt(&subject);
    running.followOffset = {1, 5, -9};

    const Vec2 screen = Device::Get().screenSize;
    struct Case {
        Vec2 screenPoint;
        Vec3 place;
        float yaw;
        float tilt;
    };
    for (const auto& [screenPoint, place, yaw, tilt] : {Case{{0.5f, 0.5f}, {0, 0, 0}, 0, 0},
                                                        {{0.5f, 0.35f}, {3, 1, 40}, 0, 0},
                                                        {{0.2f, 0.8f}, {-4, 0, 12}, 90, 0},
                                                        {{0.9f, 0.1f}, {2, 0, -5}, -30, 0},
                                                        {{0.5f, 0.5f}, {0, 0, 0}, 0, 10}}) {
        subject.SetPosition(place);
        subject.SetRotation(FromEuler({0, yaw, 0}));
        running.screenPoint = screenPoint;
        running.tilt = tilt;
        // A single frame is enough for each case because the blend time is 0 and the follow has no
        // lag here.
        RunFrames(1);
        // The offset turns with the subject's yaw.
        EXPECT_TRUE(IsNear(Shown(), place + FromEuler({0, yaw, 0}) * Vec3(1, 5, -9), 1e-3f));
        const Vec3 onScreen = camera->WorldToScreenPoint(place);
        // Screen points are fractions of the screen with y counted from the bottom, so 0.8 lies
        // near the top.
        const Vec2 expected = screenPoint * screen;
        if (tilt == 0) {
            EXPECT_NEAR(onScreen.x, expected.x, 0.5f) << screenPoint.x << ", " << screenPoint.y;
            EXPECT_NEAR(onScreen.y, expected.y, 0.5f) << screenPoint.x << ", " << screenPoint.y;
            // No roll: the world's up stays upright on the screen.
            EXPECT_NEAR((camera->GetEntity().Rotation() * Axis::X).y, 0, 1e-4f);
        } else {
            // Tilting looks down, so the subject rises on the screen.
            EXPECT_GT(onScreen.y, expected.y + 50);
        }
    }
}

TEST_F(CameraRigs, AScreenNarrowerThanTheCamerasAspectSeesAsFarToTheSides)
{
    Entity& subject = Entity::Create("Hero");
    VirtualCamera& running = Add("Running", {}, 1, 0);
    running.Follow(&subject);
    running.LookAt(&subject);
    running.followOffset = {0, 5, -9};
    running.fieldOfView = 55;
    // Near the right edge of a 9:16 picture.
    const Vec3 side = {2.7f, 0, 0};
    // Gives the point's place as a share of the width, where 1 is the right edge. The camera is
    // about 10.3 away, so at 55 degrees a 9:16 picture reaches about 3.0 to the side and 2.7 lands
    // near 0.95. At 9:21 the reach is about 2.3, and the point falls outside.
    const auto across = [&](Vec2 screen) {
        Device::Get().screenSize = screen;
        RunFrames(1);
        return camera->WorldToScreenPoint(side).x / screen.x;
    };
    const float tall = across({1080, 1920});
    ASSERT_GT(tall, 0.9f);
    ASSERT_LT(tall, 1);
    EXPECT_GT(across({1080, 2520}), 1) << "a 9:21 screen cuts it off";

    running.narrowestAspect = 9.0f / 16;
    EXPECT_NEAR(across({1080, 2520}), tall, 1e-3f);
    // To see as far sideways at 9:21 as at 9:16, the tangent of half the angle grows by 21/16,
    // which turns 55 degrees into about 69.
    EXPECT_GT(camera->fieldOfView, 60);
    // As tall a screen or a wider one keeps the field of view.
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1440, 1920)}) {
        across(screen);
        EXPECT_NEAR(camera->fieldOfView, 55, 1e-3f) << screen.x << "x" << screen.y;
    }
}

TEST_F(CameraRigs, ADampedFollowLagsSettlesAndHoldsWhenItsTargetHasGone)
{
    Entity& subject = Entity::Create("Hero");
    Entity& boss = Entity::Create("Boss");
    boss.SetPosition({0, 0, 30});
    VirtualCamera& running = Add("Running", {-5, 0, 0}, 1, 0);
    running.Follow(&subject);
    running.LookAt(&boss);
    running.followDamping = 0.2f;
    RunFrames(1);
    subject.SetPosition({0, 0, 10});
    // Twelve frames are 0.2 seconds, exactly one damping time, which leaves the camera at about
    // 6.3 of 10.
    RunFrames(12);
    // About 1 − e^−1 of the way after one damping time.
    EXPECT_NEAR(Shown().z, 10 * (1 - std::exp(-1.0f)), 0.05f);
    // Ten more damping times shrink the remaining gap to about 0.0002, well within the tolerance.
    RunFrames(120);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 10}, 1e-3f));

    const Quat looking = camera->GetEntity().Rotation();
    // Both targets go while the camera still refers to them. It has to keep its last place and
    // view, not return to (−5, 0, 0), where its entity was created.
    subject.DestroyNow();
    boss.DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 10}, 1e-3f)) << "not back at its own entity";
    EXPECT_NEAR(glm::dot(camera->GetEntity().Rotation(), looking), 1, 1e-5f);
}

TEST_F(CameraRigs, StopsInFrontOfSceneryBetweenItAndItsSubject)
{
    constexpr int SceneryLayer = 3;
    Entity& subject = Entity::Create("Hero");
    Entity& wall = Entity::Create("Wall");
    wall.SetLayer(SceneryLayer);
    // One unit thick, the wall fills z −5.5 to −4.5, between the subject at 0 and the camera at
    // −10.
    wall.SetPosition({0, 0, -5});
    wall.Add<BoxCollider>(Vec3(10, 10, 1));
    VirtualCamera& running = Add("Running", {}, 1, 0);
    running.Follow(&subject);
    running.LookAt(&subject);
    running.followOffset = {0, 0, -10};
    RunFrames(1);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, -10}));

    // The setting is a bit mask, so layer 3 becomes 8. Until this line the wall did not hold the
    // camera back.
    running.obstacleLayers = 1u << SceneryLayer;
    RunFrames(1);
    // The wall's near face is at z −4.5; the camera keeps a little in front of it.
    EXPECT_GT(Shown().z, -4.5f);
    EXPECT_LT(Shown().z, -4);

    // Nor does a blend from a camera behind the wall cut through it on the way.
    VirtualCamera& behind = Add("Behind", {0, 0, -12}, 2, 0);
    RunFrames(1);
    EXPECT_NEAR(Shown().z, -12, 1e-4f);
    // These three changes come before the next frame, so the rig sees one switch, from z −12 to
    // the stopped shot in front of the wall, lasting a second.
    behind.SetPriority(0);
    running.blendTime = 1;
    running.SetPriority(3);
    // A straight blend would move about 0.13 a frame and spend some eight frames inside the wall,
    // so checking each frame catches it.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(Shown().z > -4.5f || Shown().z < -5.5f) << "inside the wall at frame " << frame;
    }
}

TEST_F(CameraRigs, AnImpulseShakesCamerasWithinItsReachAndDiesAway)
{
    Add("Still", {0, 0, 0}, 1, 0);
    Entity& near = Entity::Create("Near");
    near.SetPosition({2, 0, 0});
    auto& source = near.Add<ImpulseSource>();
    source.radius = 10;
    source.duration = 0.5f;

    Entity& far = Entity::Create("Far");
    far.SetPosition({50, 0, 0});
    auto& farSource = far.Add<ImpulseSource>();
    farSource.radius = 10;
    farSource.Raise(5);
    RunFrames(3);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0}, 0)) << "too far to be felt";

    source.Raise(2);
    // A shake swings back and forth and may be near zero in a given frame, so the largest offset
    // of ten frames is what counts.
    float largest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        largest = std::max(largest, glm::length(Shown() - rig->Output().position));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_TRUE(IsNear(rig->Output().position, {0, 0, 0}, 0)) << "the shot itself stays";

    RunSeconds(0.5f);
    // The count covers the far source too, so an impulse that was never felt must also have run
    // out.
    EXPECT_EQ(Impulses::LiveCount(Time::UnscaledNow()), 0);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0}, 0));
    EXPECT_NEAR(glm::length(camera->GetEntity().Rotation() * Axis::X - Axis::X), 0, 1e-6f);
}

} // namespace

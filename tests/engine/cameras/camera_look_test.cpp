/*
 * Films a hero and a boss with two virtual cameras and checks, by projecting world points to
 * pixels, that both stay on a 270 by 480 screen while one shot blends into the other. The fixture
 * builds the scene, and the test moves the view along by changing a priority and running frames.
 * The running shot is drawn and checked before the fighting camera is raised, so the blend has a
 * shot to start from. Reading back a pixel at the boss then ties the projection to what was really
 * drawn.
 */
#include "engine/cameras/camera_rig.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "support/offscreen_test.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A stand-in road with a hero and a boss, filmed by a running and a fighting camera.
class CameraLook : public OffscreenTest {
protected:
    CameraLook() : OffscreenTest({270, 480})
    {
        camera->background = Color::Rgb(0x8FD3F5);
        camera->GetEntity().Add<CameraRig>();
        Entity& sun = Entity::Create("Sun");
        sun.SetRotation(FromEuler({50, 30, 0}));
        sun.Add<Light>();
        // One unit high and centred at y −0.5, the road has its top at y 0, where both capsules
        // stand, and it runs from z −5 to 195.
        AddSolid("Road", MeshShapes::Box({9, 1, 200}), Color::Rgb(0xF4E9D8), {0, -0.5f, 95});
        hero = &AddSolid("Hero", MeshShapes::Capsule(0.5f, 2), Color::Rgb(0x00BE1A), {0, 1, 0}).GetEntity();
        boss = &AddSolid("Boss", MeshShapes::Capsule(0.9f, 3.6f), Color::Rgb(0xE8283C), {0, 1.8f, 40})
                    .GetEntity();

        running = &Entity::Create("Running").Add<VirtualCamera>();
        running->Follow(hero);
        running->LookAt(hero);
        running->followOffset = {0, 7, -9};
        running->screenPoint = {0.5f, 0.3f};
        running->SetPriority(1);

        fighting = &Entity::Create("Fighting").Add<VirtualCamera>();
        fighting->Follow(boss);
        fighting->LookAt(boss);
        fighting->followOffset = {6, 3, -14};
        fighting->screenPoint = {0.5f, 0.45f};
        fighting->blendTime = 1;
    }

    Entity* hero = nullptr;
    Entity* boss = nullptr;
    VirtualCamera* running = nullptr;
    VirtualCamera* fighting = nullptr;
};

TEST_F(CameraLook, TheSubjectStaysWholeOnScreenThroughABlend)
{
    // A point behind the camera can still project to coordinates within the screen, so z has to be
    // positive too. The limits repeat the size given to the constructor and must change with it.
    const auto onScreen = [this](Vec3 point) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        return screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < 270 && screen.y < 480;
    };
    Draw("-running");
    EXPECT_TRUE(onScreen(hero->Position() + Vec3(0, 1, 0)));
    EXPECT_TRUE(onScreen(hero->Position() - Vec3(0, 1, 0)));

    hero->SetPosition({0, 1, 34});
    fighting->SetPriority(2);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // Both fighters stay in view all the way from one shot to the other.
        for (const Vec3& point : {hero->Position(), boss->Position() + Vec3(0, 1.8f, 0), boss->Position()})
            EXPECT_TRUE(onScreen(point)) << "frame " << frame;
        if (frame == 30)
            Draw("-blending");
    }
    Draw("-fighting");
    const Vec3 bossOnScreen = camera->WorldToScreenPoint(boss->Position());
    // The screen point (0.5, 0.45) on 270 by 480 is the pixel (135, 216), reached once the
    // one-second blend is over.
    EXPECT_NEAR(bossOnScreen.x, 135, 1);
    EXPECT_NEAR(bossOnScreen.y, 0.45f * 480, 1);
    // The boss's colour is where the boss stands.
    const Color there = AtWorld(boss->Position());
    EXPECT_GT(there.r, there.g + 0.3f);
}

} // namespace

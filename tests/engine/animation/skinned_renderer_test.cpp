/*
 * Draws the hero into an off-screen window and reads pixels back to see whether the figure is
 * where its joints are. The fixture opens the window, lights the scene and colours the hero red;
 * IsHeroAt then aims the camera, draws a frame and looks at the pixel under a world point. The
 * tests compare a fist at rest, in a punch and in a mesh drawn without joints.
 */
#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/animation/skinned_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cstdlib>

using namespace Engine;
using namespace Testing;

namespace {

/// The hero in red, seen from its right side against the sky, drawn off screen.
class SkinnedDrawing : public EngineTest {
protected:
    SkinnedDrawing()
    {
        // Has to come before the window, since SDL picks its driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace(WindowOptions{.size = {240, 320}, .isResizable = false, .samples = 1});
        camera = &eye.Add<Camera>();
        Entity& sun = Entity::Create("Sun");
        sun.SetRotation(FromEuler({50, -60, 0}));
        sun.Add<Light>();

        hero.Add<SkinnedModel>(Resources::Load<Model>("stickman_hero"), "Detailed");
        auto& renderer = hero.Add<SkinnedRenderer>();
        renderer.materials = {std::make_shared<Material>("lit")};
        renderer.properties.SetColor("_Color", Color::Rgb(0xE01010));
    }

    /// From the hero's right side, or from its front.
    bool IsHeroAt(Vec3 point, bool fromSide)
    {
        eye.SetPosition(fromSide ? Vec3(5, 1.1f, 0.2f) : Vec3(0, 1.1f, 5));
        eye.LookAt({0, 1.1f, 0.2f});
        window->Frame(*application, FrameTime);
        // Read after the frame is drawn and before the camera moves again, so the point is
        // projected through the same view as the picture.
        const Texture picture = window->GetRenderer().ReadScreen();
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        const Color color = picture.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // Compares the channels with each other, because light changes how bright the red is. It
        // shows that the figure covers this pixel, not that the point itself is in front.
        return color.r > color.g + 0.15f && color.r > color.b + 0.15f;
    }

    // Optional, so that it can be opened in the constructor's body, after the driver is set.
    std::optional<Window> window;
    Entity& eye = Entity::Create("Main Camera");
    Camera* camera = nullptr;
    Entity& hero = Entity::Create("Hero");
};

TEST_F(SkinnedDrawing, TheCardDrawsTheFigureAsItsJointsStand)
{
    Entity& fist = *hero.Get<SkinnedModel>()->Node("Hand.L");
    const Vec3 atRest = fist.Position();
    EXPECT_TRUE(IsHeroAt(atRest, false));
    EXPECT_TRUE(IsHeroAt(hero.Get<SkinnedModel>()->Node("Head")->Position(), true));

    // The punching fist is drawn where the clip has put it, and no longer where it hung.
    auto& player = hero.Add<AnimationPlayer>();
    AnimationState& punch =
        player.Play({.clip = Resources::Load<AnimationClip>("stickman_hero#PunchLeft"), .fadeDuration = 0});
    // IsHeroAt runs frames of its own, which would otherwise carry the punch on.
    punch.SetSpeed(0);
    punch.SetTime(0.27f);
    RunFrames(1);
    // A little ahead of the joint.
    const Vec3 struck = fist.Position() + Vec3(0, 0, 0.05f);
    ASSERT_GT(struck.z, atRest.z + 0.4f);
    EXPECT_TRUE(IsHeroAt(struck, true));
    EXPECT_FALSE(IsHeroAt(atRest, false));

    player.Stop();
    RunFrames(1);
    EXPECT_FALSE(IsHeroAt(struck, true));
    EXPECT_TRUE(IsHeroAt(atRest, false));
}

TEST_F(SkinnedDrawing, AStillRendererDrawsTheRestPose)
{
    // It stands at the origin like the mob, so its own fist would pass the check below.
    hero.SetActive(false);
    Entity& mob = Entity::Create("Mob");
    auto& still = mob.Add<MeshRenderer>();
    const auto model = Resources::Load<Model>("stickman_hero");
    still.mesh = DrawableMesh(*model->FindMesh("Low"));
    EXPECT_EQ(still.mesh, DrawableMesh(*model->FindMesh("Low"))) << "made once";
    still.materials = {std::make_shared<Material>("lit")};
    still.properties.SetColor("_Color", Color::Rgb(0xE01010));
    // The joints are indices of nodes, and the place in this list is also the place of the joint's
    // inverse bind matrix.
    const auto joint = std::find(model->joints.begin(), model->joints.end(), model->FindNode("Hand.L"));
    ASSERT_NE(joint, model->joints.end());
    // That matrix takes the mesh's space to the joint's, so its inverse takes the joint's origin
    // to where the joint rests.
    const Vec3 fist =
        TransformPoint(glm::inverse(model->inverseBindMatrices[joint - model->joints.begin()]), Vec3());
    EXPECT_TRUE(IsHeroAt(fist, false));
}

} // namespace

#include "bench_scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>

using namespace Engine;
using namespace Testing;

namespace {

float Brightness(Color color)
{
    return color.r + color.g + color.b;
}

/// The hue of a colour, whatever light falls on it: scaled so that its strongest channel is 1.
Vec3 Hue(Color color)
{
    const float strongest = std::max({color.r, color.g, color.b, 0.01f});
    return Vec3(color.r, color.g, color.b) / strongest;
}

/// Which mob colour this is, or -1 for none of them.
int MobColorOf(Color color)
{
    int nearest = -1;
    float best = 0.3f;
    for (int index = 0; index < 3; ++index)
        if (const float distance = glm::length(Hue(color) - Hue(Bench::MobColors[index])); distance < best) {
            best = distance;
            nearest = index;
        }
    return nearest;
}

/// The benchmark's level, small and off screen: three rows of mobs, one of each colour, the hero
/// running before them, the bosses farther on, the sea, the sun and the interface.
class BenchScene : public EngineTest {
protected:
    BenchScene()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace(
            WindowOptions{.size = {270, 480}, .isResizable = false, .samples = 1, .filtersEdges = true});
        scene = Bench::Build({.mobs = 15, .roadLength = 80});
        // The clips pose the figures and the interface lays itself out.
        for (int frame = 0; frame < 3; ++frame)
            window->Frame(*application, FrameTime);
        if (const char* folder = std::getenv("TOLVANE_TEST_SHOTS"))
            ScreenCapture::Save(fmt::format("{}/bench_scene.png", folder));
        window->Frame(*application, FrameTime);
        picture = window->GetRenderer().ReadScreen();
        camera = scene.camera->Get<Camera>();
    }

    Color At(Vec2 pixel) const
    {
        return picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    Color AtWorld(Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    std::optional<Window> window;
    Bench::Scene scene;
    Camera* camera = nullptr;
    std::optional<Texture> picture;
};

TEST_F(BenchScene, ShowsEachMobInItsColourWhereItStands)
{
    ASSERT_EQ(scene.mobs.size(), 15u);
    for (const Bench::MobPlace& mob : scene.mobs) {
        // The middle of the body.
        const Color seen = AtWorld(mob.position + Vec3(0, 0.75f, 0));
        EXPECT_EQ(MobColorOf(seen), mob.color)
            << "the mob at z " << mob.position.z << " shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }
    // Between two mobs of a row, the road shows.
    const Bench::MobPlace& first = scene.mobs[0];
    EXPECT_EQ(MobColorOf(AtWorld(first.position + Vec3(0.75f, 0.2f, 0))), -1);
    EXPECT_GT(window->GetRenderer().LastStats().instances, 15);
}

TEST_F(BenchScene, ShowsTheHeroAndItsShadow)
{
    const Vec3 hero = scene.hero->Position();
    EXPECT_EQ(MobColorOf(AtWorld(hero + Vec3(0, 1.1f, 0))), 0);

    // The sun casts the body's shadow onto the road away from it: find it along the line where the
    // hips' to the shoulders' shadows fall, beside the same line with nothing standing in the sun.
    const Vec3 toGround = scene.sun->Rotation() * Axis::Z;
    ASSERT_LT(toGround.y, -0.3f);
    float darkest = 10;
    float sunlit = 10;
    for (float height = 0.9f; height <= 1.4f; height += 0.1f) {
        const Vec3 onRoad = hero + Vec3(0, height, 0) - toGround * (height / toGround.y);
        darkest = std::min(darkest, Brightness(AtWorld(onRoad)));
        sunlit = std::min(sunlit, Brightness(AtWorld(onRoad + Vec3(2.5f, 0, 0))));
    }
    EXPECT_LT(darkest, sunlit - 0.25f);
}

TEST_F(BenchScene, ShowsTheSeaBesideTheRoadAndTheInterfaceOverIt)
{
    const Color sea = AtWorld({-12, -6, 45});
    EXPECT_GT(sea.b, sea.r + 0.3f);
    EXPECT_GT(sea.b, sea.g);

    // The big button, beside its label.
    const Vec2 size = Vec2(picture->Width(), picture->Height());
    const Color button = At((scene.button + Vec2(-0.26f, 0)) * size);
    EXPECT_LT(glm::length(Vec3(button.r, button.g, button.b) -
                          Vec3(Bench::ButtonColor.r, Bench::ButtonColor.g, Bench::ButtonColor.b)),
              0.08f)
        << button.r << ", " << button.g << ", " << button.b;
}

} // namespace

/*
 * Draws a small known scene into an offscreen window and judges the result by reading pixels back.
 * The fixture builds the scene; a test changes it, calls Draw, which runs one frame and stores the
 * screen in the picture, then looks up colours by pixel or by world point through the camera.
 * Checks on colour use sums and differences of channels with margins, while culling and batching
 * are read from the statistics of the last frame. Every Draw replaces both picture and statistics,
 * so a test that compares two frames copies what it needs first.
 */
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/static_batching.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "support/offscreen_test.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

// The fog and the top of the sky are far apart, about 1.5 by Difference with channels from 0 to 1,
// so a pixel can be told to be near one or the other.
constexpr Color Fog = Color::Rgb(0xFFB0D8);
constexpr Color SkyTop = Color::Rgb(0x1040FF);
// Serves both as the index into the cull distances and as the bit number in the culling mask.
constexpr int MobLayer = 9;

// The sum over red, green and blue, from 0 for equal to 3 for black against white. Alpha is left
// out.
float Difference(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A plain sum, so white is 3 and the limit of 2.2 used below means about 0.73 in each channel.
float Brightness(Color color)
{
    return color.r + color.g + color.b;
}

/// A small scene drawn off screen: a turned white box on a grey floor that runs to the horizon, the sun
/// low from the left, fog, and the sky.
class Drawing : public EngineTest {
protected:
    Drawing()
    {
        // SDL picks its video driver when video starts, so this has to come before the window is
        // made. That is also why the window is an optional filled here: a plain member would be
        // built before this body runs.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // One sample to a pixel keeps edges hard; the smoothing test relies on that as its
        // starting point.
        window.emplace(WindowOptions{.size = {180, 320}, .isResizable = false, .samples = 1});

        RenderSettings& settings = RenderSettings::Get();
        settings.fogColor = Fog;
        // Fog begins 20 from the eye and is complete at 120. The eye is at z -8, so the floor at z
        // 8 is still clear and the floor at z 200 is fully fogged.
        settings.fogStart = 20;
        settings.fogEnd = 120;
        settings.sky->SetColor("_TopColor", SkyTop);

        Entity& eye = Entity::Create("Main Camera");
        eye.SetPosition({0, 3, -8});
        eye.SetRotation(FromEuler({12, 0, 0}));
        camera = &eye.Add<Camera>();
        camera->farPlane = 400;

        Entity& sun = Entity::Create("Sun");
        // Turned by 90 degrees the light travels toward positive x, and it falls at 40 degrees, so
        // a shadow is height / tan(40) long: about 2.4 for the box of height 2.
        sun.SetRotation(FromEuler({40, 90, 0}));
        sun.Add<Light>();

        // Centred at z 300, the floor reaches from -100 to 700, past the far plane of 400, so its
        // edge is never seen.
        Add("Floor", MeshShapes::Plane({800, 800}), Color::Rgb(0x808080), {0, 0, 300});
        box = &Add("Box", MeshShapes::Box({2, 2, 2}), Colors::White, {0, 1, 4});
        box->GetEntity().SetRotation(FromEuler({0, 45, 0}));
        far = &Add("Far Mob", MeshShapes::Sphere(1.5f), Color::Rgb(0xFF0000), {-6, 1.5f, 34});
        far->GetEntity().SetLayer(MobLayer);
        // The mob is about 42 from the eye, so a distance of 30 for its layer hides it although
        // the far plane is at 400.
        camera->layerCullDistances[MobLayer] = 30;
    }

    MeshRenderer& Add(const std::string& name, const Mesh& mesh, Color color, Vec3 position)
    {
        return AddSolid(name, mesh, color, position);
    }

    // A capture is asked for before the frame because the frame is what writes it. The file
    // carries the test's name, so each Draw of one test asks for the same file.
    void Draw()
    {
        // To look at what a test saw.
        if (const char* folder = std::getenv("TOLVANE_TEST_SHOTS"))
            ScreenCapture::Save(fmt::format("{}/{}.png", folder,
                                            testing::UnitTest::GetInstance()->current_test_info()->name()));
        window->Frame(*application, FrameTime);
        picture = window->GetRenderer().ReadScreen();
    }

    // Pixels count from the bottom left, as screen points do, and fractions are cut off. Draw must
    // have run before, as there is no picture until then.
    Color At(Vec2 pixel) const
    {
        return picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Gives whatever is drawn in front at that pixel, which need not be the surface at the point
    // itself.
    Color AtWorld(Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    std::optional<Window> window;
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    MeshRenderer* far = nullptr;
    std::optional<Texture> picture;
};

TEST_F(Drawing, ShowsSunAndShadowFogAndSky)
{
    Draw();
    // The box's side toward the sun is bright; the other side only has the light of the sky.
    const Color litSide = AtWorld({-0.7f, 1.2f, 4 - 0.7f});
    // The box is turned by 45 degrees, so the middles of its two near faces lie 1 / sqrt(2), about
    // 0.7, from its axis in both x and z.
    const Color darkSide = AtWorld({0.7f, 1.2f, 4 - 0.7f});
    EXPECT_GT(Brightness(litSide), Brightness(darkSide) + 0.4f);
    EXPECT_GT(Brightness(litSide), 2.2f);

    // The box's shadow falls to the right, away from the sun.
    const Color inShadow = AtWorld({2.2f, 0, 4});
    // The light that would reach x 2.2 passes the box's right corner, at x 1.41, at a height of
    // 0.79 * tan(40), about 0.66. That is below the top at 2, so the box blocks it. At x -2.6
    // nothing stands toward the sun.
    const Color inSun = AtWorld({-2.6f, 0, 4});
    EXPECT_GT(Brightness(inSun), Brightness(inShadow) + 0.25f);

    // The floor fades into the fog toward the horizon.
    const Color near = AtWorld({0, 0, 8});
    const Color distant = AtWorld({0, 0, 200});
    EXPECT_GT(Difference(near, Fog), 0.3f);
    EXPECT_LT(Difference(distant, Fog), 0.08f);

    // The sky runs from its top colour overhead down into the fog at the horizon.
    const Vec2 horizon(camera->WorldToScreenPoint({0, 3, 390}));
    // The horizon point is at the eye's own height, 3, and just inside the far plane. The three
    // samples climb from two pixels above it to two below the upper edge of the 320-pixel picture.
    const Color top = At({90, 318});
    const Color middle = At({90, (318 + horizon.y) / 2});
    const Color low = At(horizon + Vec2(0, 2));
    // Comparing neighbours checks that the sky changes steadily without fixing the curve of the
    // gradient.
    EXPECT_LT(Difference(top, SkyTop), Difference(middle, SkyTop));
    EXPECT_LT(Difference(middle, SkyTop), Difference(low, SkyTop));
    EXPECT_LT(Difference(low, Fog), 0.12f);
    EXPECT_GT(Difference(top, Fog), 0.8f);
}

TEST_F(Drawing, LeavesOutWhatIsFartherThanItsLayerIsDrawn)
{
    const Vec3 mob = far->GetEntity().Position();
    Draw();
    const Color culled = AtWorld(mob);
    // The mob is pure red, so a pixel without a clear surplus of red shows the background instead.
    EXPECT_LT(culled.r, culled.g + 0.2f);

    // A distance of 0 sets no limit for the layer, which leaves the far plane to decide.
    camera->layerCullDistances[MobLayer] = 0;
    Draw();
    const Color shown = AtWorld(mob);
    EXPECT_GT(shown.r, shown.g + 0.3f);

    // Clearing bit 9 hides the layer whatever its distance. The scene is then the same as in the
    // first frame, so the colours must match exactly.
    camera->cullingMask &= ~(1u << MobLayer);
    Draw();
    EXPECT_EQ(AtWorld(mob), culled);
}

TEST_F(Drawing, LeavesOutWhatIsOutsideTheView)
{
    Draw();
    const int instances = window->GetRenderer().LastStats().instances;
    // Shadow casters are drawn in a pass of their own and counted there too. With casting off,
    // each sphere can add to the count through the colour pass alone, so a visible one adds
    // exactly 1.
    Add("Behind", MeshShapes::Sphere(1), Colors::White, {0, 3, -20}).castsShadows = false;
    Add("Aside", MeshShapes::Sphere(1), Colors::White, {60, 3, 0}).castsShadows = false;
    Draw();
    EXPECT_EQ(window->GetRenderer().LastStats().instances, instances);
    Add("Ahead", MeshShapes::Sphere(1), Colors::White, {0, 3, 10}).castsShadows = false;
    Draw();
    EXPECT_EQ(window->GetRenderer().LastStats().instances, instances + 1);
}

TEST_F(Drawing, BlendsTheTransparentOverWhatIsBehind)
{
    // The glass stands 1.5 nearer in z. The line of sight to this point crosses it at about
    // (-0.61, 1.44), within half a unit of its centre at (-0.7, 1.2), so the pixel shows the box
    // through the glass.
    const Vec3 middle{-0.7f, 1.2f, 4 - 0.7f};
    Draw();
    const Color behind = AtWorld(middle);
    MeshRenderer& glass =
        Add("Glass", MeshShapes::Box({1, 1, 0.1f}), Color::Rgb(0xFF0000, 0.5f), middle + Vec3(0, 0, -1.5f));
    glass.materials.front()->blending = Blending::Transparent;
    glass.castsShadows = false;
    Draw();
    const Color blended = AtWorld(middle);
    EXPECT_GT(blended.r, blended.g + 0.2f);
    // Half of what is behind still shows.
    EXPECT_GT(blended.g, behind.g * 0.35f);
}

TEST_F(Drawing, TransparentItemsAtOneDepthKeepTheirOrder)
{
    // Side by side at one depth, as the pieces of a canvas are; the green one is farther from the eye.
    const Vec3 glassAt{0, 1.2f, 1};
    for (const auto& [color, x] : {std::pair{0xFF0000u, 0.3f}, {0x00FF00u, 0.5f}}) {
        MeshRenderer& glass =
            Add("Glass", MeshShapes::Box({1, 1, 0.01f}), Color::Rgb(color, 0.8f), glassAt + Vec3(x, 0, 0));
        // Unlit keeps light and shadow out of the sum, so the colours can be worked out from the
        // alpha of 0.8 alone.
        glass.materials = {std::make_shared<Material>("unlit")};
        glass.materials.front()->blending = Blending::Transparent;
    }
    Draw();
    // The one added last is on top.
    const Color seen = AtWorld(glassAt + Vec3(0.4f, 0, 0));
    // With green on top, green is at least 0.8 and red at most 0.2 * 0.8 + 0.04 = 0.2. Sorting by
    // distance from the eye would put red on top and turn the two around. The point at x 0.4 lies
    // on both panes, which cover -0.2 to 0.8 and 0 to 1.
    EXPECT_GT(seen.g, 0.75f);
    EXPECT_LT(seen.r, 0.3f);
}

TEST_F(Drawing, CamerasDrawIntoTheirViewportsInTheOrderOfTheirDepth)
{
    Draw();
    // A copy, because the next Draw replaces the picture.
    const Texture alone = *picture;
    Entity& above = Entity::Create("Top Camera");
    above.SetPosition({0, 20, 4});
    above.SetRotation(FromEuler({90, 0, 0}));
    Camera& top = above.Add<Camera>();
    top.projection = Projection::Orthographic;
    top.orthographicSize = 2;
    // The upper right quarter of the 180 by 320 window: x from 90, y from 160, with its middle at
    // (135, 240). Size 2 shows 4 units over 160 pixels, so 40 pixels to a unit.
    top.viewport = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    top.clear = CameraClear::Color;
    top.background = Color::Rgb(0x00FF00);
    top.depth = 1;
    Draw();
    // The box seen from above fills the middle of the small view; its corners show the floor.
    EXPECT_GT(Brightness(At({135, 240})), 2.2f);
    // This pixel is about 1.1 units left of and 1.95 below the middle, well outside the turned
    // box, whose corners reach 1.41 along the axes.
    EXPECT_LT(Brightness(At({92, 162})), 2.2f);
    EXPECT_TRUE(IsNear(top.ScreenToWorldPoint({135, 240, 20}), {0, 0, 4}, 0.1f));
    // Elsewhere, the first camera's picture is untouched.
    EXPECT_EQ(At({135, 100}), alone.Pixel(135, 100));
    EXPECT_EQ(At({45, 240}), alone.Pixel(45, 240));

    // Drawn first, the small view is covered by the whole-screen one.
    top.depth = -1;
    // Depth alone sets the order here: the small camera was added last but now draws first.
    Draw();
    EXPECT_EQ(At({135, 240}), alone.Pixel(135, 240));
}

TEST_F(Drawing, SmoothsEdgesWithSeveralSamplesToAPixel)
{
    // Across the box's outline, the pixels that lie between the box and the floor behind it.
    const auto steppingStones = [this] {
        Draw();
        // The row through the middle of the box, so the scan crosses both its left and right
        // outlines.
        const int row = static_cast<int>(camera->WorldToScreenPoint(box->GetEntity().Position()).y);
        int between = 0;
        // Leaves out the first and last column, since each pixel is compared with both neighbours.
        for (int x = 1; x + 1 < picture->Width(); ++x) {
            const float before = Brightness(picture->Pixel(x, row)) - Brightness(picture->Pixel(x - 1, row));
            const float after = Brightness(picture->Pixel(x + 1, row)) - Brightness(picture->Pixel(x, row));
            // Counts a pixel when brightness steps the same way on both sides of it: 1.0, 1.8, 2.6
            // counts, while a hard edge such as 1.0, 1.0, 2.6 has a step on one side only.
            between += std::abs(before) > 0.1f && std::abs(after) > 0.1f && before * after > 0;
        }
        return between;
    };
    EXPECT_EQ(steppingStones(), 0);
    // The scene outlives the window, so the second window has to draw meshes and materials that
    // were already used with the first.
    window.reset();
    window.emplace(WindowOptions{.size = {180, 320}, .isResizable = false, .samples = 4});
    // Stops here if the window did not get its four samples, as the count below would then say
    // nothing.
    ASSERT_EQ(window->Samples(), 4);
    EXPECT_GE(steppingStones(), 2);
}

TEST_F(Drawing, ShadowsCanBeSwitchedOff)
{
    RenderSettings::Get().areShadowsOn = false;
    Draw();
    // The same two floor points as in the shadow test, now equally lit.
    EXPECT_LT(Difference(AtWorld({2.2f, 0, 4}), AtWorld({-2.6f, 0, 4})), 0.05f);
    EXPECT_EQ(window->GetRenderer().LastStats().shadowCasters, 0);
}

TEST_F(Drawing, InstancesRenderersThatShareMeshAndMaterial)
{
    const auto mesh = std::make_shared<Mesh>(MeshShapes::Sphere(0.3f));
    const auto material = std::make_shared<Material>("lit");
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column) {
            Entity& mob = Entity::Create("Mob");
            mob.SetPosition({static_cast<float>(column) - 4, 0.3f, 2 + static_cast<float>(row)});
            auto& renderer = mob.Add<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.materials = {material};
            // The colour is set on the renderer, not on the shared material, so differing colours
            // do not split the group into more calls.
            renderer.properties.SetColor("_Color", column % 2 ? Color::Rgb(0x00BE1A) : Color::Rgb(0xFFD21F));
        }
    Draw();
    const int calls = window->GetRenderer().LastStats().drawCalls;
    const int instances = window->GetRenderer().LastStats().instances;

    // This one has no colour of its own and must still join the others.
    Entity& extra = Entity::Create("Mob");
    auto& one = extra.Add<MeshRenderer>();
    one.mesh = mesh;
    one.materials = {material};
    Draw();
    // One more instance in each of the shadow and the colour passes, and not one more call.
    EXPECT_EQ(window->GetRenderer().LastStats().instances, instances + 2);
    EXPECT_EQ(window->GetRenderer().LastStats().drawCalls, calls);
}

TEST_F(Drawing, StaticBatchesLookTheSameInFewerCalls)
{
    Entity& road = Entity::Create("Road");
    road.SetPosition({0, 0, 6});
    const auto mesh = std::make_shared<Mesh>(MeshShapes::Box({1, 0.4f, 1}));
    const auto material = std::make_shared<Material>("lit");
    for (int i = 0; i < 6; ++i) {
        Entity& piece = road.AddChild("Piece", {static_cast<float>(i) - 2.5f, 0.2f, 0});
        auto& renderer = piece.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = {material};
        // Alternating colours live on the pieces, so a combined mesh that lost them would fail the
        // comparison of pictures.
        renderer.properties.SetColor("_Color", i % 2 ? Color::Rgb(0x3050FF) : Color::Rgb(0xFF8020));
    }
    Draw();
    const Texture before = *picture;
    // All six pieces share one material, and the result is 1.
    EXPECT_EQ(StaticBatching::Combine(road), 1);
    Draw();
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            differing += Difference(before.Pixel(x, y), picture->Pixel(x, y)) > 0.05f;
    // At most one pixel in 200 may differ, 288 of 57600, which leaves room for small changes along
    // edges.
    EXPECT_LT(differing, before.Width() * before.Height() / 200);
    // The six pieces are still found as active, and the combined renderer makes seven.
    EXPECT_EQ(road.FindAllInChildren<MeshRenderer>(Search::ActiveOnly).size(), 7u);
}

TEST_F(Drawing, CapturesTheScreenToAPng)
{
    TemporaryFolder assets;
    std::filesystem::create_directories(assets / "sprites");
    // Success here means the request was taken; the file is written by the Draw that follows.
    EXPECT_TRUE(ScreenCapture::Save(assets / "sprites/shot.png"));
    Draw();
    TakeInfos();
    // Changed after drawing, because shaders are looked up in the assets folder too and the
    // temporary one has none.
    Device::Get().assetsFolder = assets.Path();
    const auto saved = Texture::LoadResource("shot.png");
    ASSERT_EQ(saved->Width(), picture->Width());
    // PNG loses nothing, so the pixels must be equal. Samples near the bottom, in the middle and
    // near the top would show a picture saved upside down.
    for (const Vec2& pixel : {Vec2(5, 5), Vec2(90, 160), Vec2(170, 310)})
        EXPECT_EQ(saved->Pixel(pixel.x, pixel.y), picture->Pixel(pixel.x, pixel.y));
}

TEST_F(Drawing, AMissingOrBrokenShaderIsAnErrorThatNamesTheFileOnce)
{
    TemporaryFolder assets;
    // The working shaders are copied along so that the rest of the scene can still be drawn from
    // this folder.
    std::filesystem::copy(AssetsFolder() + "/shaders", assets / "shaders");
    // A good vertex shader beside the bad fragment shader makes sure the message names the right
    // one of the two.
    Files::Write(assets / "shaders/broken.vert", Files::Read(assets / "shaders/lit.vert"));
    Files::Write(assets / "shaders/broken.frag", "#version 300 es\nvoid main() { this is not a shader }\n");
    Device::Get().assetsFolder = assets.Path();
    Add("Broken", MeshShapes::Box({1, 1, 1}), Colors::White, {0, 1, 0}).materials = {
        std::make_shared<Material>("broken")};
    Add("Missing", MeshShapes::Box({1, 1, 1}), Colors::White, {0, 1, 0}).materials = {
        std::make_shared<Material>("none")};
    Draw();
    // The second frame meets the same two shaders again and must add no error; the matcher below
    // accepts exactly two.
    Draw();
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  testing::AllOf(testing::HasSubstr("shaders/broken.frag: does not compile")),
                                  testing::HasSubstr("shaders/none.vert: there is no such shader")));
    // The rest of the scene is still drawn.
    EXPECT_GT(Brightness(AtWorld({-0.7f, 1.2f, 4 - 0.7f})), 2.2f);
}

TEST_F(Drawing, AMissingOrDamagedPictureIsAnErrorThatNamesTheFile)
{
    TemporaryFolder assets;
    std::filesystem::create_directories(assets / "sprites");
    // Begins like a PNG, so looking at the first few letters is not enough to find the damage.
    Files::Write(assets / "sprites/damaged.png", "\x89PNG but not really");
    Device::Get().assetsFolder = assets.Path();
    // Here the error comes out of the load call itself, whereas a bad shader is logged while
    // drawing goes on.
    EXPECT_THAT(ErrorOf([] { Resources::Load<Texture>("gone.png"); }),
                testing::HasSubstr(assets / "sprites/gone.png: there is no such picture"));
    EXPECT_THAT(ErrorOf([] { Resources::Load<Texture>("damaged.png"); }),
                testing::HasSubstr(assets / "sprites/damaged.png: is not a picture"));
}

} // namespace

TEST_F(Drawing, CastsTheShadowOfItsShadowMeshInstead)
{
    const Vec3 inShadow{2.2f, 0, 4};
    Draw();
    const float shaded = Brightness(AtWorld(inShadow));
    const float litSide = Brightness(AtWorld({-0.7f, 1.2f, 4 - 0.7f}));
    // A pebble inside the box casts for it: the floor beside it is in the sun, the box as it was.
    box->shadowMesh = std::make_shared<Mesh>(MeshShapes::Sphere(0.05f));
    // The pebble sits at the box's centre, 1 above the floor, so its shadow lands 1 / tan(40),
    // about 1.2, to the right. That is under the box and clear of the point at 2.2.
    Draw();
    EXPECT_GT(Brightness(AtWorld(inShadow)), shaded + 0.25f);
    // The shadow mesh replaces the box in casting alone; the visible box keeps its shape and its
    // light.
    EXPECT_NEAR(Brightness(AtWorld({-0.7f, 1.2f, 4 - 0.7f})), litSide, 0.05f);
}

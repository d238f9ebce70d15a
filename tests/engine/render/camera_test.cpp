/*
 * Checks the conversions between world and screen, the choice of the main camera, and how
 * materials are loaded, shared and overridden. The camera tests open no window: their fixture sets
 * a screen size on the device, and the conversions work from that size and the camera's own
 * settings. The material file tests write JSON into a temporary assets folder, point the device at
 * it and load by name, so path, parsing and caching are exercised together. The last test builds
 * its materials in memory and needs neither fixture nor files.
 */
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

class Cameras : public EngineTest {
protected:
    Cameras() { Device::Get().screenSize = {1080, 1920}; }

    // Angles are in degrees, and a pitch of 90 looks straight down. The camera keeps its default
    // perspective projection and whole-screen viewport until a test changes them.
    Camera& Make(Vec3 position, Vec3 euler)
    {
        Entity& entity = Entity::Create("Camera");
        entity.SetPosition(position);
        entity.SetRotation(FromEuler(euler));
        return entity.Add<Camera>();
    }
};

TEST_F(Cameras, TurnWorldPointsIntoScreenPointsAndBack)
{
    Camera& perspective = Make({1, 2, -10}, {20, 30, 0});
    Camera& orthographic = Make({0, 30, 5}, {90, 0, 0});
    orthographic.projection = Projection::Orthographic;
    orthographic.orthographicSize = 5;
    orthographic.viewport = {{0.5f, 0.25f}, {0.5f, 0.5f}};

    for (Camera* camera : {&perspective, &orthographic})
        for (const Vec3& point : {Vec3(0, 0, 0), Vec3(3, -1, 4), Vec3(-2, 1, 7)}) {
            // The z of a screen point carries the distance from the camera; without it the way
            // back could not pick one point on the line of sight.
            const Vec3 onScreen = camera->WorldToScreenPoint(point);
            EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint(onScreen), point, 1e-3f));
        }
}

TEST_F(Cameras, ScreenPointsArePixelsFromTheBottomLeftOfTheViewport)
{
    Camera& camera = Make({0, 0, 0}, {0, 0, 0});
    // On the 1080 by 1920 screen this viewport spans x 540 to 1080 and y 0 to 960, so its middle
    // is (810, 480) and its top edge is y 960.
    camera.viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    // Ahead of the camera: the middle of its viewport, at that distance.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({0, 0, 10}), {810, 480, 10}));
    const Vec3 rightAndUp = camera.WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(rightAndUp.x, 810);
    EXPECT_GT(rightAndUp.y, 480);
    // Behind the camera, z is negative.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).z, 0);
    // The top of a 60-degree view, 10 ahead.
    EXPECT_TRUE(
        IsNear(camera.ScreenToWorldPoint({810, 960, 10}), {0, 10 * std::tan(Radians(30)), 10}, 1e-3f));
}

TEST_F(Cameras, OrthographicScaleIsPixelsPerUnit)
{
    Camera& top = Make({0, 20, 0}, {90, 0, 0});
    top.projection = Projection::Orthographic;
    top.orthographicSize = 5;
    // Replaces the portrait size from the fixture before the first conversion.
    Device::Get().screenSize = {1920, 1080};
    // A whole-height viewport on a 1080-pixel screen with size 5: 108 pixels to a unit.
    const Vec3 a = top.WorldToScreenPoint({0, 0, 0});
    // The camera looks straight down, so one unit along world z is one unit up the screen. Size 5
    // is half the visible height: 1080 / (2 * 5) = 108.
    const Vec3 b = top.WorldToScreenPoint({0, 0, 1});
    EXPECT_NEAR(b.y - a.y, 108, 1e-3f);
    EXPECT_NEAR(a.x, 960, 1e-3f);
    // On the camera's plane, z 0 is the camera's height here.
    EXPECT_TRUE(IsNear(top.ScreenToWorldPoint({960, 540 + 216, 0}), {0, 20, 2}, 1e-3f));
}

// No frame runs in this test, so a camera has to count from the moment it is added, and changes of
// tag, activity and on state have to show at once.
TEST_F(Cameras, MainIsTheTaggedOneOrTheFirstRunning)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = Make({}, {});
    Camera& tagged = Make({}, {});
    EXPECT_EQ(Camera::Main(), &first);
    tagged.GetEntity().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    // An inactive entity loses the role even with the tag, and the choice falls back to the first
    // camera that still runs.
    tagged.GetEntity().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetOn(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, DrawingCostsNothingWithoutAWindow)
{
    Make({}, {});
    Entity& box = Entity::Create("Box");
    auto& renderer = box.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshShapes::Box({1, 1, 1}));
    renderer.materials = {std::make_shared<Material>()};
    EXPECT_EQ(renderer.OwnMaterial(), renderer.materials.front().get());
    RunFrames(3);
    // A capture without a window is refused by its return value and one warning. ElementsAre
    // allows no second warning, so the three frames before it must have been silent too.
    EXPECT_FALSE(ScreenCapture::Save(dataFolder / "shot.png"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no screen")));
    // The frame after the removal covers taking a renderer away while there is no window.
    box.Destroy();
    RunFrames(1);
}

class MaterialFiles : public EngineTest {
protected:
    MaterialFiles()
    {
        std::filesystem::create_directories(assets / "materials");
        Device::Get().assetsFolder = assets.Path();
    }

    // The members are pasted as raw JSON behind a trailing comma, so they need at least one member
    // and no braces of their own; an empty string would leave invalid JSON.
    void WriteMaterial(const std::string& name, const std::string& members)
    {
        Files::Write(assets / ("materials/" + name + ".json"),
                     R"({"Shader": "water", "Blending": "Transparent", "IsDoubleSided": true, "Order": 2, )" +
                         members + "}");
    }

    // Being a member, the folder exists before the constructor body runs, which already needs its
    // path.
    TemporaryFolder assets;
};

TEST_F(MaterialFiles, LoadOnceAndShared)
{
    WriteMaterial("sea", R"("Colors": {"_Color": "#1FA3E8"}, "Floats": {"_WaveSpeed": 2.5}, "Textures": {})");
    const auto sea = Resources::Load<Material>("sea");
    EXPECT_EQ(sea->Shader(), "water");
    EXPECT_EQ(sea->blending, Blending::Transparent);
    EXPECT_TRUE(sea->isDoubleSided);
    EXPECT_EQ(sea->order, 2);
    // A colour written without alpha is opaque: #1FA3E8 comes back as 1FA3E8FF.
    EXPECT_EQ(sea->GetColor("_Color").ToHex(), "1FA3E8FF");
    EXPECT_EQ(sea->GetFloat("_WaveSpeed"), 2.5f);
    // Compares the handles, not the contents: a second load must give the very same material.
    EXPECT_EQ(Resources::Load<Material>("sea"), sea);
}

TEST_F(MaterialFiles, AMissingOrWrongFileNamesTheFile)
{
    // The misspelt member must be reported, not skipped. "Colo" begins both spellings, so the
    // check holds whichever of the two the message names.
    WriteMaterial("typo", R"("Colours": {}, "Floats": {}, "Textures": {})");
    // Textures are resolved while the material loads, so the error comes from that load and names
    // the picture's path, not the material's.
    WriteMaterial("no-picture", R"("Colors": {}, "Floats": {}, "Textures": {"_MainTex": "gone.png"})");
    EXPECT_THAT(ErrorOf([] { Resources::Load<Material>("none"); }),
                testing::HasSubstr(assets / "materials/none.json: there is no such material"));
    EXPECT_THAT(
        ErrorOf([] { Resources::Load<Material>("typo"); }),
        testing::AllOf(testing::HasSubstr(assets / "materials/typo.json"), testing::HasSubstr("Colo")));
    EXPECT_THAT(ErrorOf([] { Resources::Load<Material>("no-picture"); }),
                testing::HasSubstr(assets / "sprites/gone.png: there is no such picture"));
}

TEST(Materials, OwnInstancesAndBlocksLeaveTheSharedMaterialAlone)
{
    auto shared = std::make_shared<Material>("lit");
    shared->SetColor("_Color", Colors::White);
    const auto own = shared->Instance();
    own->SetColor("_Color", Colors::Black);
    EXPECT_EQ(shared->GetColor("_Color"), Colors::White);

    // A block overrides the material for one draw without touching it; with no block the
    // material's own colour counts.
    MaterialProperties block;
    block.SetColor("_Color", Colors::Black);
    EXPECT_EQ(InstanceColor(*shared, &block), Colors::Black);
    EXPECT_EQ(InstanceColor(*shared, nullptr), Colors::White);
    // A name holds one value at a time, so this float replaces the colour set above.
    block.SetFloat("_Color", 2);
    // Another kind of value under the name falls back.
    EXPECT_EQ(block.GetColor("_Color", Colors::Clear), Colors::Clear);
    EXPECT_EQ(block.GetFloat("_Color"), 2);
}

} // namespace

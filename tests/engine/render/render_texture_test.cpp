#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_texture.h"
#include "engine/scene/entity.h"
#include "support/offscreen_test.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int StageLayer = 10;
constexpr Color Background = Color::Rgb(0x202830);

float Difference(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool IsRed(Color color)
{
    return color.r > 0.45f && color.r > color.g + 0.3f && color.r > color.b + 0.3f;
}

/// A red ball on a layer that only the stage camera sees; the stage camera draws into a texture with a
/// transparent background, and a raw image shows the texture in the screen's bottom left corner.
class DrawingIntoATexture : public OffscreenTest {
protected:
    DrawingIntoATexture()
    {
        camera->cullingMask = ~(1u << StageLayer);
        Entity& sun = Entity::Create("Sun");
        sun.SetRotation(FromEuler({50, 30, 0}));
        sun.Add<Light>();

        AddSolid("Ball", MeshShapes::Sphere(1, 24, 12), Color::Rgb(0xFF2020), {0, 0, 100})
            .GetEntity()
            .SetLayer(StageLayer);
        Entity& eye = Entity::Create("Stage Camera");
        eye.SetPosition({0, 0, 96});
        stageCamera = &eye.Add<Camera>();
        stageCamera->cullingMask = 1u << StageLayer;
        stageCamera->clear = CameraClear::Color;
        stageCamera->background = Colors::White.WithAlpha(0);
        stageCamera->depth = 5;
        stageCamera->targetTexture = stage;

        // 540 canvas units are 90 of the screen's 180 pixels.
        Entity& canvas = Entity::Create("Canvas");
        canvas.Add<Ui::Canvas>();
        Entity& picture = canvas.AddChild("Stage");
        Ui::RectTransform& place = Ui::RectOf(picture);
        place.SetAnchors({0, 0}, {0, 0});
        place.SetPivot({0, 0});
        place.SetSizeDelta({540, 540});
        image = &picture.Add<Ui::RawImage>(stage);
    }

    std::shared_ptr<RenderTexture> stage = std::make_shared<RenderTexture>(64, 64, 4);
    Camera* stageCamera = nullptr;
    Ui::RawImage* image = nullptr;
};

TEST_F(DrawingIntoATexture, TheCameraDrawsIntoItsTextureAndTheRawImageShowsIt)
{
    std::vector<Texture> read;
    stage->ReadPixels([&read](const Texture& picture) { read.push_back(picture); });
    Draw();

    // The stage camera's view is not on the screen: its middle shows the main camera's background.
    EXPECT_LT(Difference(At({90, 160}), Background), 0.05f);
    // The raw image shows the ball in its middle, and the screen through its transparent corners.
    EXPECT_TRUE(IsRed(At({45, 45})));
    EXPECT_LT(Difference(At({3, 86}), Background), 0.05f);
    EXPECT_LT(Difference(At({100, 45}), Background), 0.05f) << "beside the image";

    // The picture read back: the ball opaque in the middle, the corners transparent.
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].Width(), 64);
    EXPECT_TRUE(IsRed(read[0].Pixel(32, 32)));
    EXPECT_FLOAT_EQ(read[0].Pixel(32, 32).a, 1);
    EXPECT_FLOAT_EQ(read[0].Pixel(1, 1).a, 0);
    EXPECT_EQ(stage->DrawnFrames(), 1u);

    // A reader is called once; a camera that stops leaves its last picture, still shown.
    stageCamera->SetOn(false);
    Draw("Kept");
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(stage->DrawnFrames(), 1u);
    EXPECT_TRUE(IsRed(At({45, 45})));

    // Without a texture the raw image is a plain colour.
    image->SetTexture(nullptr);
    image->SetColor(Color::Rgb(0x00FF00));
    Draw("Plain");
    EXPECT_LT(Difference(At({45, 45}), Color::Rgb(0x00FF00)), 0.05f);
}

TEST_F(DrawingIntoATexture, TheTargetSetsTheCamerasPixelsAndAspect)
{
    stageCamera->targetTexture = std::make_shared<RenderTexture>(64, 32);
    stageCamera->viewport = {{0.5f, 0}, {0.5f, 1}};
    EXPECT_EQ(stageCamera->PixelRect(), (Rect{{32, 0}, {32, 32}}));
    EXPECT_FLOAT_EQ(stageCamera->Aspect(), 1);
    // The ball, straight ahead, is in the middle of the camera's half of the texture.
    const Vec3 onTexture = stageCamera->WorldToScreenPoint({0, 0, 100});
    EXPECT_NEAR(onTexture.x, 48, 0.01f);
    EXPECT_NEAR(onTexture.y, 16, 0.01f);
    EXPECT_THROW(RenderTexture(0, 16), std::invalid_argument);
}

} // namespace

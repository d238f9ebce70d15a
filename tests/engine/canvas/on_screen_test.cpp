/*
 * Sends a canvas through the real renderer into an offscreen window and reads pixels back, to
 * check fills, masks, outlined text and letters added after the first draw. The fixture picks the
 * video driver before it opens the window, then adds a camera and the canvas. Tests lay things out
 * in 1080 by 1920 canvas units and look them up in a 270 by 480 picture, a quarter of the size.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/entity.h"
#include "engine/window/window.h"
#include "support/canvas_test.h"

#include <cstdlib>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

// Adds up the gaps of the three colour channels, from 0 for equal colours to 3 for black against
// white. Alpha is left out.
float Difference(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// The canvas drawn by the renderer into a window with no display, over a camera's view.
class OnScreen : public EngineTest {
protected:
    OnScreen()
    {
        // Under a display of its own (Xvfb) a test may ask for a real window instead.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The window is created here and not as a plain member because the driver variable has to
        // be set first. The 0 above keeps a value that is already set.
        window.emplace(WindowOptions{.size = {270, 480}, .isResizable = false, .samples = 4});
        Entity::Create("Main Camera").Add<Camera>();
        canvas.Add<Canvas>();
    }

    Entity& AddImage(const std::string& name, Rect rect, Color color, Entity* parent = nullptr)
    {
        Entity& entity = (parent ? *parent : canvas).AddChild(name);
        RectTransform& place = RectOf(entity);
        // Anchors and pivot at (0, 0) make the rectangle's corner an offset from the parent's
        // lower left.
        place.SetAnchors({0, 0}, {0, 0});
        place.SetPivot({0, 0});
        place.SetSizeDelta(rect.size);
        place.SetAnchoredPosition(rect.min);
        entity.Add<Image>().SetColor(color);
        return entity;
    }

    /// Draws a frame, as the window does, and reads it back.
    Texture Draw(const std::string& name)
    {
        window->Frame(*application, FrameTime);
        window->Frame(*application, FrameTime);
        Texture screen = window->GetRenderer().ReadScreen();
        if (const char* folder = std::getenv("TOLVANE_CANVAS_SHOTS")) {
            Picture picture{screen.Width(), screen.Height(), {}};
            // Picture files start with the top row, while the screen's pixels are counted from the
            // bottom, so the rows are copied last to first.
            for (int y = screen.Height() - 1; y >= 0; --y)
                for (int x = 0; x < screen.Width(); ++x) {
                    const Color pixel = screen.Pixel(x, y);
                    for (const float channel : {pixel.r, pixel.g, pixel.b, 1.0f})
                        picture.pixels.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
                }
            WritePng(std::string(folder) + "/" + name + ".png", picture);
        }
        return screen;
    }

    std::optional<Window> window;
    Entity& canvas = Entity::Create("Canvas");
};

TEST_F(OnScreen, TheRendererDrawsTheDrawListAsTheToolkitMeansIt)
{
    AddImage("Back", {{0, 0}, {1080, 1920}}, Color::Rgb(0x7EC8F2));
    AddImage("Bar", {{90, 1500}, {900, 120}}, Color::Rgb(0xFFC107))
        .Get<Image>()
        ->SetType(Image::Type::Filled);
    // The bar runs from x 90 to 990, so half of it ends at 540, between the points read at 300 and
    // 800.
    canvas.Find("Bar")->Get<Image>()->SetFillAmount(0.5f);
    Entity& window = AddImage("Window", {{200, 200}, {400, 300}}, Colors::Black);
    window.Add<RectMask>();
    // Its place counts from the window's corner, so it would cover x 0 to 800. The mask leaves 200
    // to 600, which makes x 100 sky again.
    AddImage("Wide", {{-200, 50}, {1000, 200}}, Color::Rgb(0xFF00FF), &window);
    Entity& label = canvas.AddChild("Label");
    RectOf(label).SetSizeDelta({1000, 300});
    Text& text = label.Add<Text>("领取 Получить");
    text.SetFontSize(120);
    text.SetOutline(Colors::Black, 8);

    const Texture screen = Draw("on-screen");
    ASSERT_EQ(screen.Width(), 270);
    const float scale = 0.25f;
    auto at = [&](Vec2 canvasPoint) {
        const Vec2 pixel = canvasPoint * scale;
        return screen.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_LT(Difference(at({300, 1560}), Color::Rgb(0xFFC107)), 0.05f) << "the filled half";
    EXPECT_LT(Difference(at({800, 1560}), Color::Rgb(0x7EC8F2)), 0.05f) << "the empty half";
    EXPECT_LT(Difference(at({400, 350}), Color::Rgb(0xFF00FF)), 0.05f) << "inside the mask";
    EXPECT_LT(Difference(at({100, 350}), Color::Rgb(0x7EC8F2)), 0.05f) << "the mask cuts the rest";
    // The label's middle has white letters and black outlines on the sky.
    int white = 0, black = 0;
    // Row 240 is the middle of the 480 rows, where the centred label lies. The tight limits count
    // nearly pure white or black and leave out the blended edges of letters.
    for (int x = 20; x < 250; ++x) {
        const Color pixel = screen.Pixel(x, 240);
        white += Difference(pixel, Colors::White) < 0.1f;
        black += Difference(pixel, Colors::Black) < 0.1f;
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(black, 5);

    // Letters drawn into the atlas later reach the screen too: only their rows are sent again.
    Entity& later = canvas.AddChild("Later");
    RectOf(later).SetSizeDelta({1000, 300});
    // 500 units down are 125 pixels, so these letters are looked for in row 115.
    RectOf(later).SetAnchoredPosition({0, -500});
    later.Add<Text>("ЖЩЯ 嗨").SetFontSize(160);
    const Texture again = Draw("on-screen-later");
    int letters = 0;
    for (int x = 20; x < 250; ++x)
        letters += Difference(again.Pixel(x, 240 - 125), Colors::White) < 0.1f;
    EXPECT_GT(letters, 5);
}

} // namespace

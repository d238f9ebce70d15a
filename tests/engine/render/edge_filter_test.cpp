/*
 * Draws one white box, turned by 20 degrees, on black in an off-screen window and counts the grey
 * pixels along some rows of the picture read back. It runs twice, with edge filtering on and off;
 * the same count must be at least 8 in one run and 0 in the other.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/entity.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <cstdlib>

using namespace Engine;
using namespace Testing;

namespace {

/// Pixels of a row across a white box, turned, on black, that are neither black nor white: the steps
/// of its edges smoothed.
int SmoothedPixels(const Texture& picture, int row)
{
    int count = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        const Color color = picture.Pixel(x, row);
        // The sum runs from 0 for black to 3 for white, so the bounds leave a tenth of that range
        // at either end.
        const float brightness = color.r + color.g + color.b;
        count += brightness > 0.3f && brightness < 2.7f ? 1 : 0;
    }
    return count;
}

class EdgeFilter : public EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(EdgeFilter, SmoothsTheStepsOfEdgesOnlyWhenAsked)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // With one sample per pixel, multisampling can't make grey edges, so the filter alone accounts
    // for them.
    Window window({.size = {160, 160}, .isResizable = false, .samples = 1, .filtersEdges = GetParam()});
    EXPECT_EQ(window.GetRenderer().FiltersEdges(), GetParam());
    RenderSettings::Get().isFogOn = false;
    Entity& eye = Entity::Create("Main Camera");
    eye.SetPosition({0, 0, -5});
    auto& camera = eye.Add<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = Colors::Black;
    Entity& box = Entity::Create("Box");
    box.SetRotation(FromEuler({0, 0, 20}));
    auto& renderer = box.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshShapes::Box({2, 2, 2}));
    renderer.materials = {std::make_shared<Material>("unlit")};
    window.Frame(*application, FrameTime);
    const Texture picture = window.GetRenderer().ReadScreen();

    int smoothed = 0;
    // Rows 40 to 110 make eight, so the bound of 8 asks for one smoothed pixel a row on average.
    for (int row = 40; row < 120; row += 10)
        smoothed += SmoothedPixels(picture, row);
    if (GetParam())
        EXPECT_GE(smoothed, 8);
    else
        EXPECT_EQ(smoothed, 0);
    // The inside stays white and the outside black.
    EXPECT_EQ(picture.Pixel(80, 80), Colors::White);
    EXPECT_EQ(picture.Pixel(5, 5), Colors::Black);
}

INSTANTIATE_TEST_SUITE_P(Renderer, EdgeFilter, testing::Bool());

} // namespace

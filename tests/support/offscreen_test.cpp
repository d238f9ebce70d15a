/*
 * Draws test scenes into an offscreen window and reads the pixels back. The constructor makes the
 * window and a main camera on a plain background, AddSolid puts lit meshes before it, and Draw
 * runs a frame and keeps its picture for At to sample.
 */
#include "support/offscreen_test.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/entity.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Testing {

using namespace Engine;

MeshRenderer& AddSolid(const std::string& name, Mesh mesh, Color color, Vec3 position)
{
    Entity& entity = Entity::Create(name);
    entity.SetPosition(position);
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.materials = {std::make_shared<Material>("lit")};
    renderer.properties.SetColor("_Color", color);
    return renderer;
}

OffscreenTest::OffscreenTest(Vec2 size)
{
    // Set before the window is made, because SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window.emplace(WindowOptions{.size = size, .isResizable = false, .samples = 1});
    Entity& eye = Entity::Create("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.Add<Camera>();
    camera->clear = CameraClear::Color;
    camera->background = Color::Rgb(0x202830);
}

void OffscreenTest::Draw(const std::string& suffix)
{
    if (const char* folder = std::getenv("TOLVANE_TEST_SHOTS"))
        ScreenCapture::Save(fmt::format(
            "{}/{}{}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name(), suffix));
    window->Frame(*application, FrameTime);
    picture = window->GetRenderer().ReadScreen();
}

Color OffscreenTest::At(Vec2 pixel) const
{
    // Needs a Draw first, as there is no picture until then. Fractions are cut off: 90.7 reads
    // column 90.
    return picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

} // namespace Testing

// Measures how long the renderer takes over a busy level: a road on pillars over the sea, a crowd of
// instanced stand-in mobs, three characters, the interface, the sun with shadows. It draws with no window
// unless asked to, and prints the frame times it measured.

#include "engine/app/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/core/log_output.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/entity.h"
#include "engine/window/window.h"

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

using namespace Engine;

namespace {

constexpr int MobLayer = 8;

std::shared_ptr<Material> Lit(uint32_t color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", Color::Rgb(color));
    return material;
}

MeshRenderer& AddRenderer(Entity& entity, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
{
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

/// A round body and head in one smooth mesh, until the real stickman arrives.
std::shared_ptr<Mesh> StandInMob()
{
    const Mesh body = MeshShapes::Capsule(0.32f, 1.1f, 8, 2);
    const Mesh head = MeshShapes::Sphere(0.27f, 8, 5);
    const Mesh::Part parts[] = {{&body, glm::translate(Mat4(1), Vec3(0, 0.55f, 0))},
                                {&head, glm::translate(Mat4(1), Vec3(0, 1.38f, 0))}};
    return std::make_shared<Mesh>(Mesh::Combine(parts));
}

void BuildLevel(int mobCount, float roadLength)
{
    Entity& level = Entity::Create("Level");

    const auto road = Lit(0x6E7BF2);
    const auto border = Lit(0xFFFFFF);
    const auto pillar = Lit(0xA7B3FF);
    const auto roadMesh = std::make_shared<Mesh>(MeshShapes::Box({9, 0.6f, 40}));
    const auto borderMesh = std::make_shared<Mesh>(MeshShapes::Box({0.5f, 0.9f, 40}));
    const auto pillarMesh = std::make_shared<Mesh>(MeshShapes::Capsule(0.9f, 14, 10, 2));
    for (float z = 0; z < roadLength; z += 40) {
        Entity& piece = level.AddChild("Road", {0, -0.3f, z + 20});
        AddRenderer(piece, roadMesh, road);
        for (const float side : {-4.75f, 4.75f})
            AddRenderer(piece.AddChild("Border", {side, 0.45f, 0}), borderMesh, border);
        AddRenderer(piece.AddChild("Pillar", {0, -7, 0}), pillarMesh, pillar);
    }

    auto water = std::make_shared<Material>("water");
    water->SetColor("_Color", Color::Rgb(0x1FA3E8));
    water->SetColor("_RippleColor", Color::Rgb(0x8FE3FF, 0.8f));
    const auto tile = std::make_shared<Mesh>(MeshShapes::Plane({40, 40}));
    Entity& sea = Entity::Create("Sea");
    for (int x = -3; x <= 3; ++x)
        for (int z = -1; z < 8; ++z) {
            auto& renderer =
                AddRenderer(sea.AddChild("WaterSample", {x * 40.0f, -6, z * 40.0f}), tile, water);
            renderer.castsShadows = false;
        }

    const auto mob = StandInMob();
    const auto skin = Lit(0xFFFFFF);
    const Color colors[] = {Color::Rgb(0x00BE1A), Color::Rgb(0xE8283C), Color::Rgb(0xFFD21F)};
    Entity& mobs = Entity::Create("Mobs");
    mobs.SetLayer(MobLayer);
    for (int i = 0; i < mobCount; ++i) {
        // Groups of five across the road, a group every few metres.
        const int group = i / 5;
        const float x = static_cast<float>(i % 5 - 2) * 1.5f + (group % 2 ? 0.6f : -0.6f);
        const float z = 6 + static_cast<float>(group) * 4.5f;
        Entity& one = mobs.AddChild("Mob", {x, 0, z});
        one.SetRotation(FromEuler({0, 180, 0}));
        auto& renderer = AddRenderer(one, mob, skin);
        renderer.properties.SetColor("_Color", colors[group % 3]);
    }
}

/// The hero, the boss and the big boss, until skinned models arrive: each a smooth body of about the
/// triangles a skinned character will have, drawn on its own.
void AddCharacters()
{
    struct Character {
        const char* name;
        uint32_t color;
        float scale;
        Vec3 position;
    };
    const auto body = std::make_shared<Mesh>(MeshShapes::Capsule(0.4f, 1.8f, 40, 12));
    for (const auto& [name, color, scale, position] : {Character{"Hero", 0x00BE1A, 1.2f, {0, 0, 2}},
                                                       {"Boss", 0x7A3CFF, 2.2f, {2, 0, 30}},
                                                       {"BigBoss", 0xFF7A1A, 3.5f, {-2, 0, 55}}}) {
        Entity& character = Entity::Create(name);
        character.SetPosition(position + Vec3(0, 0.9f * scale, 0));
        character.SetLocalScale(Vec3(scale));
        AddRenderer(character, body, Lit(color));
    }
}

/// The interface: a top bar with two counters, the level's progress, and a big button with its label.
void AddInterface()
{
    Entity& hud = Entity::Create("HUD");
    hud.Add<Ui::Canvas>();
    auto add = [&hud](Vec2 anchor, Vec2 position, Vec2 size, uint32_t color, float alpha) -> Entity& {
        Entity& panel = hud.AddChild("Panel");
        Ui::RectTransform& rect = Ui::RectOf(panel);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        panel.Add<Ui::Image>().SetColor(Color::Rgb(color, alpha));
        return panel;
    };
    auto label = [](Entity& panel, const std::string& text, float size) {
        Entity& entity = panel.AddChild("Label");
        Ui::RectOf(entity).Stretch();
        auto& letters = entity.Add<Ui::Text>(text);
        letters.SetFontSize(size);
        letters.SetOutline(Colors::Black, 4);
    };
    Ui::RectOf(add({0.5f, 1}, {0, -100}, {1080, 200}, 0x203060, 0.5f)).SetAnchors({0, 1}, {1, 1});
    label(add({0, 1}, {220, -100}, {300, 120}, 0xFFFFFF, 0.25f), "12.5 K", 64);
    label(add({1, 1}, {-220, -100}, {300, 120}, 0xFFFFFF, 0.25f), "等级 12", 64);
    add({0.5f, 1}, {0, -300}, {600, 48}, 0x000000, 0.4f);
    auto& progress = add({0.5f, 1}, {0, -300}, {600, 48}, 0x00BE1A, 1).Get<Ui::Image>()->GetEntity();
    progress.Get<Ui::Image>()->SetType(Ui::Image::Type::Filled);
    progress.Get<Ui::Image>()->SetFillAmount(0.6f);
    label(add({0.5f, 0}, {0, 380}, {720, 220}, 0xFFB020, 1), "开始游戏", 96);
    label(add({0.5f, 0}, {0, 200}, {480, 60}, 0xFFFFFF, 0.0f), "Tap to start", 48);
}

struct Options {
    int frames = 300;
    std::string size = "540x960";
    int samples = 4;
    int mobs = 150;
    bool noShadows = false;
    int shadowMap = RenderSettings().shadowResolution;
    bool window = false;
    std::string shot;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App cli("Measures the frame time of a busy level with the renderer", "tolvane-bench");
    cli.add_option("--frames", options.frames, "frames to measure")->check(CLI::PositiveNumber);
    cli.add_option("--size", options.size, "pixels, WxH");
    cli.add_option("--samples", options.samples, "samples to a pixel for smooth edges")
        ->check(CLI::Range(1, 16));
    cli.add_option("--mobs", options.mobs, "stand-in mobs on the road")->check(CLI::NonNegativeNumber);
    cli.add_flag("--no-shadows", options.noShadows, "switch the shadows off");
    cli.add_option("--shadow-map", options.shadowMap, "pixels to a side of the shadow map")
        ->check(CLI::Range(64, 4096));
    cli.add_flag("--window", options.window, "draw into a window on the display rather than off screen");
    cli.add_option("--shot", options.shot, "save the last frame as a PNG file");
    CLI11_PARSE(cli, argc, argv);
    int width = 0;
    int height = 0;
    if (std::sscanf(options.size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        fmt::print(stderr, "tolvane-bench: --size wants WxH, such as 540x960, not \"{}\"\n", options.size);
        return 2;
    }
    if (!options.window)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    LogOutput log("", false);
    Application application({.assetsFolder = TOLVANE_ASSETS});
    try {
        Window window({.title = "Tolvane bench",
                       .size = Vec2(width, height),
                       .isResizable = false,
                       .samples = options.samples});
        RenderSettings::Get().areShadowsOn = !options.noShadows;
        RenderSettings::Get().shadowResolution = options.shadowMap;
        BuildLevel(options.mobs, 200);
        AddCharacters();
        AddInterface();

        Entity& camera = Entity::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 8, -9});
        camera.SetRotation(FromEuler({22, 0, 0}));
        auto& lens = camera.Add<Camera>();
        lens.fieldOfView = 55;
        lens.farPlane = 400;
        lens.layerCullDistances[MobLayer] = 70;

        Entity& sun = Entity::Create("Sun");
        sun.SetRotation(FromEuler({50, -35, 0}));
        sun.Add<Light>().color = Color::Rgb(0xFFF3E0);

        const auto now = [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
        };
        std::vector<double> times;
        const int warmUp = 20;
        for (int frame = 0; frame < warmUp + options.frames; ++frame) {
            if (frame == warmUp + options.frames - 1 && !options.shot.empty())
                ScreenCapture::Save(options.shot);
            // The crowd moves toward the camera, as the road does when the hero runs.
            camera.SetPosition({std::sin(frame * 0.02f) * 1.5f, 8, -9 + frame * 0.05f});
            const double start = now();
            window.Frame(application, 1.0f / 60);
            glFinish();
            if (frame >= warmUp)
                times.push_back((now() - start) * 1000);
        }
        std::ranges::sort(times);
        const double mean =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        const auto& stats = window.GetRenderer().LastStats();
        fmt::print("renderer   {} through {}, {}x{}, {} samples, shadows {}\n",
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window.DriverName(), width,
                   height, window.Samples(), options.noShadows ? "off" : "on");
        fmt::print("scene      {} mobs, 3 stand-in characters, the interface; last frame {} draw "
                   "calls, {} instances, {} triangles, {} shadow casters\n",
                   options.mobs, stats.drawCalls, stats.instances, stats.triangles, stats.shadowCasters);
        fmt::print("frame ms   mean {:.2f}  median {:.2f}  p95 {:.2f}  max {:.2f}  over {} frames\n", mean,
                   times[times.size() / 2], times[times.size() * 95 / 100], times.back(), times.size());
        fmt::print("fps        {:.1f} by the mean frame\n", 1000 / mean);
    } catch (const WindowError& error) {
        fmt::print(stderr, "tolvane-bench: {}\n", error.what());
        return 1;
    }
    return 0;
}

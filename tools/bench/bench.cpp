// Measures how long the renderer takes over a busy level: a road on pillars over the sea, a crowd of
// stickman mobs, the hero, the boss and the big boss, the interface, the sun with shadows. It draws with
// no window unless asked to, and prints the frame times it measured.

#include "bench_scene.h"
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

struct Options {
    int frames = 300;
    std::string size = "540x960";
    std::string edges = "filter";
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
    cli.add_option("--edges", options.edges,
                   "how edges are smoothed: by a filter over the picture, by samples, or not at all")
        ->check(CLI::IsMember({"filter", "samples", "none"}));
    cli.add_option("--samples", options.samples, "samples to a pixel, with --edges samples")
        ->check(CLI::Range(1, 16));
    cli.add_option("--mobs", options.mobs, "mobs on the road")->check(CLI::NonNegativeNumber);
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
                       .samples = options.edges == "samples" ? options.samples : 1,
                       .filtersEdges = options.edges == "filter"});
        RenderSettings::Get().areShadowsOn = !options.noShadows;
        RenderSettings::Get().shadowResolution = options.shadowMap;
        const Bench::Scene scene = Bench::Build({.mobs = options.mobs});

        const auto now = [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
        };
        std::vector<double> times;
        const int warmUp = 20;
        for (int frame = 0; frame < warmUp + options.frames; ++frame) {
            if (frame == warmUp + options.frames - 1 && !options.shot.empty())
                ScreenCapture::Save(options.shot);
            // The hero runs down the road at 3 metres a second.
            Bench::RunTo(scene, static_cast<float>(frame) * 0.05f);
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
        const std::string edges = window.GetRenderer().FiltersEdges()
                                      ? std::string("edges filtered")
                                      : fmt::format("{} samples", window.Samples());
        fmt::print("renderer   {} through {}, {}x{}, {}, shadows {}\n",
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window.DriverName(), width,
                   height, edges, options.noShadows ? "off" : "on");
        fmt::print("scene      {} mobs, 3 characters, the interface; last frame {} draw "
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

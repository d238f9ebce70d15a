/*
 * Films the figures with the engine's real renderer in an offscreen window. One scene of camera,
 * sun and floor serves all figures, which enter it one at a time. For each frame of a clip the
 * player is frozen at a time, the window draws the scene once per view, and the screen is read
 * back and copied into its cell of the strip.
 */
#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/animation/skinned_renderer.h"
#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "engine/window/window.h"
#include "stickman.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace Stickman {
namespace {

constexpr int Width = 240;
constexpr int Height = 320;

// Expects tightly packed rows of four bytes a pixel. SDL works on the caller's array without
// owning it, so the vector must outlive the surface.
void SavePng(const std::string& path, int width, int height, std::vector<uint8_t>& pixels)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    Engine::Files::MakeFolderOf(path);
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
        throw Engine::FileError(path, SDL_GetError());
}

} // namespace

void WriteShots(const std::string& assetsFolder, const std::string& folder, int framesPerClip)
{
    using namespace Engine;
    // Must come before the window is made, since SDL picks its video driver when video starts. The
    // last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application application(Device{.assetsFolder = assetsFolder});
    // The window is exactly one cell, and the copy out of the screen below relies on that size.
    Window window({.size = {Width, Height}, .isResizable = false, .samples = 4});

    Entity& eye = Entity::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 40;
    Entity& sun = Entity::Create("Sun");
    sun.SetRotation(FromEuler({45, 200, 0}));
    sun.Add<Light>();
    Entity& floor = Entity::Create("Floor");
    auto& ground = floor.Add<MeshRenderer>();
    ground.mesh = std::make_shared<Mesh>(MeshShapes::Plane({40, 40}));
    auto stone = std::make_shared<Material>("lit");
    stone->SetColor("_Color", Color::Rgb(0x9AA6FF));
    ground.materials = {stone};

    // The model name is used both to load the resource and to name the output folder; distance is
    // how far the camera stands from the point 1 m above the origin.
    struct Figure {
        const char* model;
        uint32_t color;
        float distance;
    };
    for (const Figure& figure :
         {Figure{"stickman_hero", 0x00BE1A, 5.5f}, Figure{"stickman_boss", 0xE0262B, 6},
          Figure{"stickman_bigboss", 0x8A3FD9, 6.5f}}) {
        const auto model = Resources::Load<Model>(figure.model);
        Entity& body = Entity::Create(figure.model);
        body.Add<SkinnedModel>(model, "Detailed");
        auto& renderer = body.Add<SkinnedRenderer>();
        auto paint = std::make_shared<Material>("lit");
        paint->SetColor("_Color", Color::Rgb(figure.color));
        renderer.materials = {paint};
        auto& player = body.Add<AnimationPlayer>();
        for (const auto& clip : model->clips) {
            const int width = Width * framesPerClip;
            // Two rows of cells, four bytes a pixel: 8 frames make 1920 by 640 pixels, or
            // 4,915,200 bytes. The cast comes first so that the product is not computed in int.
            std::vector<uint8_t> strip(static_cast<size_t>(width) * Height * 2 * 4);
            for (int f = 0; f < framesPerClip; ++f) {
                // No fade, so the previous frame's pose does not blend in, and zero speed, so that
                // drawing a frame of 1/60 s does not move the clip between the two views.
                AnimationState& state = player.Play({.clip = clip, .fadeDuration = 0});
                state.SetSpeed(0);
                state.SetTime(clip->length * static_cast<float>(f) / static_cast<float>(framesPerClip - 1));
                for (int view = 0; view < 2; ++view) {
                    // Three-quarters from the front above, from the right side below.
                    const Vec3 toward = view == 0 ? Vec3(0.55f, 0.25f, 0.8f) : Vec3(1, 0.12f, 0);
                    eye.SetPosition(Vec3(0, 1, 0) + Normalized(toward) * figure.distance);
                    eye.LookAt({0, 0.95f, 0});
                    window.Frame(application, 1.0f / 60);
                    // Read after the frame is drawn, once per view. The view picks the upper or
                    // lower half of the strip and f the column, 240 pixels apart.
                    const Texture shot = window.GetRenderer().ReadScreen();
                    // The screen comes bottom row first.
                    for (int y = 0; y < Height; ++y)
                        std::memcpy(
                            &strip[((static_cast<size_t>(view) * Height + y) * width + f * Width) * 4],
                            &shot.Pixels()[static_cast<size_t>(Height - 1 - y) * Width * 4], Width * 4);
                }
            }
            SavePng(folder + "/" + figure.model + "/" + clip->name + ".png", width, Height * 2, strip);
        }
        // All figures stand at the same spot, so this one must be gone before the next is filmed.
        body.DestroyNow();
    }
}

} // namespace Stickman

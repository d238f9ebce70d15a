/*
 * Builds the standing objects of the main scene as children of the given world: a camera, a sun
 * and an environment with sky and water. The environment's view is given the sun along with its
 * own children, so the sun is made first. The camera component comes back by reference for the
 * caller to use, while the entities stay in the world.
 */
#include "engine/cameras/camera_rig.h"
#include "engine/render/light.h"
#include "game/data/environment_settings.h"
#include "game/data/layers.h"
#include "game/world/camera/camera_rig_layout.h"
#include "game/world/environment_view.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

Camera& BuildWorldObjects(Entity& world)
{
    Entity& lens = world.AddChild("Main Camera");
    lens.SetTag("MainCamera");
    auto& camera = lens.Add<Camera>();
    camera.clear = CameraClear::Sky;
    camera.fieldOfView = 55;
    camera.farPlane = 400;
    // The hat stage and the chest room have cameras of their own.
    camera.cullingMask =
        ~(Game::Layers::Mask(Game::Layers::Stage) | Game::Layers::Mask(Game::Layers::ChestRoom));
    lens.Add<CameraRig>();

    Entity& sun = world.AddChild("Sun");
    sun.SetRotation(FromEuler({50, -35, 0}));
    sun.Add<Light>().color = Color::Rgb(0xFFF3E0);

    Entity& environment = world.AddChild("Environment");
    Entity& sky = environment.AddChild("Sky");
    Entity& water = environment.AddChild("Water");
    const float tileSize = Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>()->WaterSampleSize;
    // The tile recipe keeps its own copy of tileSize, since it may run after this function has
    // returned.
    environment.Add<EnvironmentView>(EnvironmentViewParts{
        sky, water, sun, ObjectTemplate<WaterView>("Tile", [tileSize](Entity& tile) -> WaterView& {
            return BuildWaterTile(tile, tileSize);
        })});

    BuildCameraRig(world, Game::Layers::Mask(Game::Layers::Roads));
    return camera;
}

} // namespace GameScenes

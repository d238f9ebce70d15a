/*
 * Builds the level's part of the world: a "Level" entity whose child containers are handed to
 * LevelView by reference, and under it a "PathMesh" entity whose renderer PathView gets, with its
 * materials loaded from the environment settings.
 */
#include "engine/render/mesh_renderer.h"
#include "game/data/environment_settings.h"
#include "game/data/layers.h"
#include "game/world/level/level_view.h"
#include "game/world/level/path_view.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

void BuildLevelObjects(Entity& world)
{
    Entity& level = world.AddChild("Level");
    // Made ahead of the other containers because it also needs a layer; the rest are created
    // inside the braces below, in the order written there.
    Entity& mobs = level.AddChild("Mobs");
    mobs.SetLayer(Game::Layers::Mobs);
    level.Add<LevelView>({._pathContainer = level.AddChild("Path"),
                          ._obstacleContainer = level.AddChild("Obstacles"),
                          ._mobsContainer = mobs,
                          ._itemsContainer = level.AddChild("Items"),
                          ._lavaContainer = level.AddChild("Lava"),
                          ._eggContainer = level.AddChild("Eggs")});

    // The whole track, merged after each build: borders, floor, and the see-through floor over lava.
    Entity& path = level.AddChild("PathMesh");
    path.SetLayer(Game::Layers::Roads);
    const auto environment = Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>();
    auto& renderer = path.Add<MeshRenderer>();
    // PathView gets just the renderer, so a material is told apart by its place in this list.
    renderer.materials = {environment->BordersMaterial.Load(), environment->FloorMaterial.Load(),
                          environment->TransparentFloorMaterial.Load()};
    path.Add<PathView>({renderer});
}

} // namespace GameScenes

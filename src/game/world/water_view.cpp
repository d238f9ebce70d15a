/*
 * Gives an entity a shadowless plane mesh with a WaterView over it; the water material comes later
 * through SetMaterial.
 */
#include "game/world/water_view.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

WaterView& BuildWaterTile(Engine::Entity& entity, float size)
{
    auto& renderer = entity.Add<Engine::MeshRenderer>();
    renderer.mesh = std::make_shared<Engine::Mesh>(Engine::MeshShapes::Plane({size, size}, 4));
    renderer.castsShadows = false;
    // The view keeps a reference to the renderer, so the renderer is added first and has to
    // outlive it.
    return entity.Add<WaterView>(WaterViewParts{renderer});
}

} // namespace Game::Views::Gameplay

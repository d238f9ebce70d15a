#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

#include <memory>

namespace Game::Views::Gameplay {

struct WaterViewParts {
    Engine::MeshRenderer& _meshRenderer;
};

/// One square tile of the sea, drawn with the water material. The environment lays the tiles out in a
/// grid and moves them along with the camera.
class WaterView : public Engine::WithParts<WaterViewParts> {
public:
    using WithParts::WithParts;

    void SetMaterial(std::shared_ptr<Engine::Material> material)
    {
        _meshRenderer.materials = {std::move(material)};
    }
    Engine::MeshRenderer& MeshRenderer() const { return _meshRenderer; }
};

/// A flat tile of the size, centred on its entity, facing up.
WaterView& BuildWaterTile(Engine::Entity& entity, float size);

} // namespace Game::Views::Gameplay

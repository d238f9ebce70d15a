#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

#include <memory>

namespace Game::Views::Gameplay {

struct PathViewParts {
    /// Draws the merged track with three materials: borders, floor, and the see-through floor over lava.
    Engine::MeshRenderer& _meshRenderer;
};

/// The whole track of a level drawn as one mesh, which the path controller merges after each build.
class PathView : public Engine::WithParts<PathViewParts> {
public:
    using WithParts::WithParts;

    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { _meshRenderer.mesh = std::move(mesh); }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _meshRenderer.mesh; }
};

} // namespace Game::Views::Gameplay

#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>

/// Builds, for the authoring tool, a flat grid mesh that shows a sprite: `_quads` × `_quads` squares
/// in the xy plane, centred on the entity, `_pixels` / `_quads` units to a square (whole numbers),
/// facing −z, with texture coordinates across the sprite's place in the interface atlas. The mesh goes
/// to the entity's MeshRenderer.
namespace Engine::Helpers {

struct MeshGeneratorParts {
    std::shared_ptr<Ui::Sprite> _sprite;
    int _quads = 6;
    int _pixels = 202;
};

class MeshGenerator : public WithParts<MeshGeneratorParts> {
public:
    using WithParts::WithParts;

    /// Throws std::invalid_argument without a sprite or with fewer than one quad.
    std::shared_ptr<Mesh> Generate();
};

} // namespace Engine::Helpers

#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Draws a mesh at its entity's place in the world, each submesh with a material: the material of the
/// same index, or the last one for submeshes beyond the list. It draws only while it runs, and only
/// where a camera sees it. With no window it costs nothing.
///
///     auto& renderer = mob.Add<MeshRenderer>();
///     renderer.mesh = bodyMesh;
///     renderer.materials = {skin};
///     renderer.properties.SetColor("_Color", Color::Rgb(0x00BE1A));
class MeshRenderer : public Component, public DrawSource {
public:
    using Component::Component;

    std::shared_ptr<Mesh> mesh;
    /// When set, casts the shadow in the mesh's place: a lighter mesh of the same shape, since the
    /// shadow's soft edge hides the difference. Its submeshes take the same materials. Such a renderer
    /// should not receive shadows: the two surfaces differ a little, and the lighter one would shade
    /// the drawn one in specks.
    std::shared_ptr<Mesh> shadowMesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// This renderer's own values, which win over its materials' without changing them. Renderers that
    /// differ only in "_Color" are still drawn together.
    MaterialProperties properties;

    /// The first material, made this renderer's own instance on the first call: a change to it shows
    /// here alone. Null when there is no material.
    Material* OwnMaterial();

    /// The mesh's box, in the world.
    Bounds WorldBounds() const;

    void Collect(const DrawView& view, DrawList& list) const override;

private:
    void Activated() override;
    void Deactivated() override;

    bool _hasOwnMaterial = false;
};

} // namespace Engine

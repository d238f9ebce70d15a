#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SkinnedModel;
struct ModelMesh;

/// The drawable mesh of a model's mesh, made once and shared for as long as something holds it. A
/// MeshRenderer draws it still, in its rest pose, as far-off mobs are drawn.
std::shared_ptr<Mesh> DrawableMesh(const ModelMesh& mesh);

/// Draws the SkinnedModel of its entity, skinned on the graphics card: each submesh with the material
/// of the same index, or the last one for submeshes beyond the list. It draws only while it runs, and
/// culls by a box around the joints as they stand, so a figure lying down or flying is still seen.
///
///     boss.Add<SkinnedModel>(Resources::Load<Model>("stickman_boss"), "Detailed");
///     auto& renderer = boss.Add<SkinnedRenderer>();
///     renderer.materials = {skin, body};
///     renderer.properties.SetColor("_Color", Color::Rgb(0xE02020));
class SkinnedRenderer : public Component, public DrawSource {
public:
    /// The entity must have a SkinnedModel already.
    explicit SkinnedRenderer(Entity& entity);

    std::vector<std::shared_ptr<Material>> materials;
    /// When it names another mesh of the model, that one casts the shadow: a lighter mesh of the same
    /// figure on the same skin, since the shadow's soft edge hides the difference. Such a figure should
    /// not receive shadows: the two surfaces differ a little, and the lighter one would shade the drawn
    /// one in specks.
    std::string shadowMesh;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// This renderer's own values, which win over its materials' without changing them.
    MaterialProperties properties;
    /// How far the flesh reaches beyond the joints, in the entity's units; a very large value keeps
    /// the figure from ever being culled.
    float boundsMargin = 0.6f;

    /// The box around the joints and their flesh, in the world.
    Bounds WorldBounds() const;

    void Collect(const DrawView& view, DrawList& list) const override;

private:
    void Activated() override;
    void Deactivated() override;
    const Mesh* CurrentMesh() const;
    const Mesh* CurrentShadowMesh() const;
    void Refresh() const;

    SkinnedModel& _model;
    mutable std::shared_ptr<Mesh> _mesh;
    mutable const void* _meshSource = nullptr;
    mutable std::shared_ptr<Mesh> _shadowMesh;
    mutable const void* _shadowMeshSource = nullptr;
    mutable std::vector<Mat4> _joints;
    mutable long _frame = -1;
};

} // namespace Engine

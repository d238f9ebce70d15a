#include "engine/render/mesh_renderer.h"

#include "engine/scene/entity.h"

namespace Engine {

Material* MeshRenderer::OwnMaterial()
{
    if (materials.empty() || !materials.front())
        return nullptr;
    if (!std::exchange(_hasOwnMaterial, true))
        materials.front() = materials.front()->Instance();
    return materials.front().get();
}

Bounds MeshRenderer::WorldBounds() const
{
    return mesh ? mesh->GetBounds().Transformed(GetEntity().WorldMatrix()) : Bounds();
}

void MeshRenderer::Collect(const DrawView& view, DrawList& list) const
{
    if (!mesh || materials.empty() || (view.isShadowPass && !castsShadows))
        return;
    const Entity& entity = GetEntity();
    if (!view.Sees(WorldBounds(), entity.Layer()))
        return;
    const Mesh* drawn = view.isShadowPass && shadowMesh ? shadowMesh.get() : mesh.get();
    // "_Color" goes with each instance; only other values of its own keep a renderer apart.
    const bool hasOnlyColor = properties.All().size() == 1 && properties.Has("_Color");
    const MaterialProperties* own = properties.IsEmpty() || hasOnlyColor ? nullptr : &properties;
    for (int submesh = 0; submesh < drawn->SubmeshCount(); ++submesh) {
        const Material* material =
            materials[std::min<size_t>(static_cast<size_t>(submesh), materials.size() - 1)].get();
        if (!material || drawn->Triangles(submesh).empty())
            continue;
        list.push_back({.mesh = drawn,
                        .submesh = submesh,
                        .material = material,
                        .properties = own,
                        .matrix = entity.WorldMatrix(),
                        .color = InstanceColor(*material, &properties),
                        .castsShadows = castsShadows,
                        .receivesShadows = receivesShadows});
    }
}

void MeshRenderer::Activated()
{
    Register(*this);
}

void MeshRenderer::Deactivated()
{
    Unregister(*this);
}

} // namespace Engine

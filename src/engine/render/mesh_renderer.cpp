/*
 * Offers its mesh to each view's draw list while registered, from Activated to Deactivated.
 * Collect drops out early when there is nothing to draw or the view does not see the box.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/entity.h"

namespace Engine {

Material* MeshRenderer::OwnMaterial()
{
    if (materials.empty() || !materials.front())
        return nullptr;
    // The flag is set only once a material exists, so an earlier call that returned null does not
    // use up the copy.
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
    // Visibility was judged by the main mesh's box, even when the shadow mesh is drawn.
    const Mesh* drawn = view.isShadowPass && shadowMesh ? shadowMesh.get() : mesh.get();
    AddSubmeshItems(
        list, *drawn, materials, properties,
        {.matrix = entity.WorldMatrix(), .castsShadows = castsShadows, .receivesShadows = receivesShadows});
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

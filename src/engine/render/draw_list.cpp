/*
 * Decides what a pass can see and gathers what it draws. Sources register themselves in a list
 * that belongs to the current run; mesh items are made by AddSubmeshItems, which copies a placed
 * item for each submesh.
 */
#include "engine/render/draw_list.h"

#include "engine/core/per_run.h"

#include <algorithm>

namespace Engine {
namespace {

struct Sources {
    std::vector<const DrawSource*> all;
};

} // namespace

bool DrawView::Sees(const Bounds& bounds, int layer) const
{
    // The layer wraps at 32, so layer 33 tests bit 1 and cannot shift too far.
    if (bounds.IsEmpty() || !(cullingMask >> (layer & 31) & 1))
        return false;
    const float distance = layerCullDistances[static_cast<size_t>(layer & 31)];
    if (distance > 0 && glm::distance(bounds.Center(), eye) > distance)
        return false;
    for (const Vec4& plane : planes) {
        // The corner of the box farthest along the plane's normal.
        const Vec3 corner(plane.x >= 0 ? bounds.max.x : bounds.min.x,
                          plane.y >= 0 ? bounds.max.y : bounds.min.y,
                          plane.z >= 0 ? bounds.max.z : bounds.min.z);
        // If even this corner is behind the plane, the whole box is. A box near a corner of the
        // view may pass though it is outside, but a visible one is not dropped.
        if (glm::dot(Vec3(plane), corner) + plane.w < 0)
            return false;
    }
    return true;
}

// Only the address is kept, so a source must unregister before it is destroyed.
void DrawSource::Register(const DrawSource& source)
{
    auto& all = PerRun<Sources>().all;
    if (std::ranges::find(all, &source) == all.end())
        all.push_back(&source);
}

void DrawSource::Unregister(const DrawSource& source)
{
    std::erase(PerRun<Sources>().all, &source);
}

const std::vector<const DrawSource*>& DrawSource::All()
{
    return PerRun<Sources>().all;
}

Color InstanceColor(const Material& material, const MaterialProperties* properties)
{
    if (properties && properties->Has("_Color"))
        return properties->GetColor("_Color");
    return material.GetColor("_Color");
}

void AddSubmeshItems(DrawList& list, const Mesh& mesh,
                     const std::vector<std::shared_ptr<Material>>& materials,
                     const MaterialProperties& properties, const DrawItem& placed)
{
    if (materials.empty())
        return;
    // A lone "_Color" travels in item.color, so the properties pointer can stay null and the items
    // can still share a draw.
    const bool hasOnlyColor = properties.All().size() == 1 && properties.Has("_Color");
    const MaterialProperties* own = properties.IsEmpty() || hasOnlyColor ? nullptr : &properties;
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        // With two materials, submesh 3 takes index 1.
        const Material* material =
            materials[std::min<size_t>(static_cast<size_t>(submesh), materials.size() - 1)].get();
        if (!material || mesh.Triangles(submesh).empty())
            continue;
        DrawItem& item = list.emplace_back(placed);
        item.mesh = &mesh;
        item.submesh = submesh;
        item.material = material;
        item.properties = own;
        item.color = InstanceColor(*material, &properties);
    }
}

} // namespace Engine

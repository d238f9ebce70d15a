/*
 * Renderers are sorted into groups that can be drawn alike, and each group of two or more is baked
 * into one mesh in the root's space. Colours set on single renderers move into the vertices, since
 * the merged renderer has one set of properties for all. The sources are switched off once their
 * batch is filled.
 */
#include "engine/render/static_batching.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"

#include <glm/matrix.hpp>

#include <map>

namespace Engine {

int StaticBatching::Combine(Entity& root)
{
    struct Key {
        // Materials are compared by address and in order, so two equal but separate materials keep
        // their renderers apart.
        std::vector<const Material*> materials;
        int layer;
        bool castsShadows;
        bool receivesShadows;
        auto operator<=>(const Key&) const = default;
    };
    // `colored`, `parts` and `sources` run in step: index i means the same renderer in each.
    struct Group {
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<Mesh> colored;
        std::vector<Mesh::Part> parts;
        std::vector<MeshRenderer*> sources;
    };

    // Takes world space to the root's space: with an unrotated, unscaled root at x = 10, a source
    // at x = 12 is baked in at x = 2.
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    std::map<Key, Group> groups;
    std::vector<MeshRenderer*> renderers = root.FindAllInChildren<MeshRenderer>(Search::ActiveOnly);
    for (MeshRenderer* renderer : renderers) {
        const auto& properties = renderer->properties.All();
        const bool hasOnlyColor =
            properties.empty() || (properties.size() == 1 && renderer->properties.Has("_Color"));
        if (!renderer->IsRunning() || !renderer->mesh || renderer->materials.empty() || !hasOnlyColor)
            continue;
        Key key{{}, renderer->GetEntity().Layer(), renderer->castsShadows, renderer->receivesShadows};
        for (const auto& material : renderer->materials)
            key.materials.push_back(material.get());
        Group& group = groups[key];
        group.materials = renderer->materials;
        group.sources.push_back(renderer);
    }

    int made = 0;
    for (auto& [key, group] : groups) {
        // A lone renderer would save no draw call, so it stays as it is and switched on.
        if (group.sources.size() < 2)
            continue;
        // A colour of a renderer's own is kept in the vertices, as the material's "_Color" tints them.
        group.colored.reserve(group.sources.size());
        for (MeshRenderer* source : group.sources) {
            Mesh& copy = group.colored.emplace_back(*source->mesh);
            const Material& first = *source->materials.front();
            Color tint = InstanceColor(first, &source->properties);
            const Color base = first.GetColor("_Color");
            // The material's colour still multiplies the vertices when drawn, so it is divided out
            // here: a base red of 0.5 and an own red of 0.25 store 0.5, and 0.5 * 0.5 gives 0.25
            // again.
            tint = {DivideOr(tint.r, base.r, 1), DivideOr(tint.g, base.g, 1), DivideOr(tint.b, base.b, 1),
                    DivideOr(tint.a, base.a, 1)};
            std::vector<Color> colors = copy.Colors();
            // Vertices without a colour count as white, so that the product is the tint alone.
            colors.resize(copy.Vertices().size(), Colors::White);
            for (Color& color : colors)
                color = color * tint;
            copy.SetColors(std::move(colors));
        }
        // The parts hold pointers into `colored`, so they are made only after it has stopped
        // growing.
        for (size_t i = 0; i < group.sources.size(); ++i)
            group.parts.push_back({&group.colored[i], toRoot * group.sources[i]->GetEntity().WorldMatrix()});

        Entity& batch = root.AddChild("Combined Mesh");
        batch.SetLayer(key.layer);
        auto& renderer = batch.Add<MeshRenderer>();
        const Mesh combined = Mesh::Combine(group.parts, false);
        // One submesh of the result for each of each part's; fold them back onto the materials.
        Mesh merged("Combined Mesh");
        merged.SetVertices(combined.Vertices());
        merged.SetNormals(combined.Normals());
        merged.SetUvs(combined.Uvs());
        merged.SetColors(combined.Colors());
        const size_t materialCount = group.materials.size();
        std::vector<std::vector<uint32_t>> bySlot(materialCount);
        // Counts on across the sources, in the order of the parts: sources with 2 and 1 submeshes
        // own 0 and 1, then 2.
        int submesh = 0;
        for (const MeshRenderer* source : group.sources)
            for (int own = 0; own < source->mesh->SubmeshCount(); ++own, ++submesh) {
                const auto triangles = combined.Triangles(submesh);
                // Submeshes beyond the last material share it: with 2 materials, submeshes 0, 1
                // and 2 go to slots 0, 1 and 1. Renderers without materials were passed over
                // above, so the subtraction can't wrap.
                auto& slot = bySlot[std::min(static_cast<size_t>(own), materialCount - 1)];
                slot.insert(slot.end(), triangles.begin(), triangles.end());
            }
        for (size_t slot = 0; slot < materialCount; ++slot)
            merged.SetTriangles(std::move(bySlot[slot]), static_cast<int>(slot));
        renderer.mesh = std::make_shared<Mesh>(std::move(merged));
        renderer.materials = group.materials;
        renderer.castsShadows = key.castsShadows;
        renderer.receivesShadows = key.receivesShadows;
        for (MeshRenderer* source : group.sources)
            source->SetOn(false);
        ++made;
    }
    return made;
}

} // namespace Engine

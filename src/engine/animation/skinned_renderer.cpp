/*
 * Converts model meshes into drawable ones and hands them, with the joint matrices, to the draw
 * list. While active, the renderer is registered as a draw source; Collect picks the mesh for the
 * pass, leaves early when nothing would be drawn, and refreshes the joints only after culling.
 * Drawable meshes are shared through a per-run shelf of weak pointers, so it is the renderers' own
 * strong pointers that keep them alive between frames.
 */
#include "engine/animation/skinned_renderer.h"

#include "engine/animation/skinned_model.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <map>
#include <stdexcept>

namespace Engine {
namespace {

std::shared_ptr<Mesh> MakeMesh(const ModelMesh& from)
{
    auto mesh = std::make_shared<Mesh>(from.name);
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    for (const ModelVertex& vertex : from.vertices) {
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        uvs.push_back(vertex.uv);
        colors.push_back({vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
        joints.emplace_back(vertex.joints[0], vertex.joints[1], vertex.joints[2], vertex.joints[3]);
        weights.push_back(vertex.weights);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    if (from.isSkinned)
        mesh->SetSkin(std::move(joints), std::move(weights));
    for (size_t part = 0; part < from.submeshes.size(); ++part) {
        const Submesh& submesh = from.submeshes[part];
        // The indices are cut out as a half-open range: firstIndex 6 with indexCount 3 gives
        // entries 6, 7 and 8.
        mesh->SetTriangles({from.indices.begin() + submesh.firstIndex,
                            from.indices.begin() + submesh.firstIndex + submesh.indexCount},
                           static_cast<int>(part));
    }
    return mesh;
}

/// One drawable mesh for each model mesh that is being drawn.
struct MeshShelf {
    std::map<const ModelMesh*, std::weak_ptr<Mesh>> made;
};

} // namespace

std::shared_ptr<Mesh> DrawableMesh(const ModelMesh& mesh)
{
    // The reference points into the map itself, so assigning it below fills the shelf; an absent
    // or expired entry locks to null and is made anew.
    std::weak_ptr<Mesh>& shared = PerRun<MeshShelf>().made[&mesh];
    std::shared_ptr<Mesh> made = shared.lock();
    if (!made) {
        made = MakeMesh(mesh);
        shared = made;
    }
    return made;
}

SkinnedRenderer::SkinnedRenderer(Entity& entity)
    : Component(entity), _model([&entity]() -> SkinnedModel& {
          // Looked up once and kept as a reference, so the SkinnedModel must stay in place for as
          // long as this renderer uses it.
          SkinnedModel* model = entity.Get<SkinnedModel>();
          if (!model)
              throw std::logic_error("\"" + entity.Name() + "\" has no SkinnedModel to draw");
          return *model;
      }())
{}

void SkinnedRenderer::Activated()
{
    DrawSource::Register(*this);
}

void SkinnedRenderer::Deactivated()
{
    DrawSource::Unregister(*this);
}

const Mesh* SkinnedRenderer::CurrentMesh() const
{
    const ModelMesh* source = _model.GetMesh();
    if (!source)
        return nullptr;
    // Comparing sources skips the shelf until the model switches to another mesh; replacing _mesh
    // then lets go of the old one.
    if (source != _meshSource) {
        _mesh = DrawableMesh(*source);
        _meshSource = source;
    }
    return _mesh.get();
}

const Mesh* SkinnedRenderer::CurrentShadowMesh() const
{
    const ModelMesh* source = shadowMesh.empty() ? nullptr : _model.GetModel().FindMesh(shadowMesh);
    // An empty or unknown name casts the shadow with the drawn mesh.
    if (!source)
        return CurrentMesh();
    if (source != _shadowMeshSource) {
        _shadowMesh = DrawableMesh(*source);
        _shadowMeshSource = source;
    }
    return _shadowMesh.get();
}

void SkinnedRenderer::Refresh() const
{
    // Once a frame, however many passes ask.
    if (_frame == Time::FrameCount())
        return;
    _frame = Time::FrameCount();
    // A joint moved after this copy is taken shows only in the next frame.
    _joints = _model.JointMatrices();
}

Bounds SkinnedRenderer::WorldBounds() const
{
    Bounds bounds;
    const Entity& entity = GetEntity();
    for (size_t j = 0; j < _model.GetModel().joints.size(); ++j)
        if (const Entity* joint = _model.Joint(j))
            bounds.Encapsulate(entity.WorldToLocal(joint->Position()));
    // With no joints, or none whose entity is left, the box starts as a point at the entity's
    // origin: a margin of 0.6 makes it span -0.6 to 0.6 on each axis before the world transform.
    if (bounds.IsEmpty())
        bounds.Encapsulate(Vec3());
    bounds.min -= Vec3(boundsMargin);
    bounds.max += Vec3(boundsMargin);
    return bounds.Transformed(entity.WorldMatrix());
}

void SkinnedRenderer::Collect(const DrawView& view, DrawList& list) const
{
    const Mesh* mesh = view.isShadowPass ? CurrentShadowMesh() : CurrentMesh();
    if (!mesh || materials.empty() || (view.isShadowPass && !castsShadows))
        return;
    if (!view.Sees(WorldBounds(), GetEntity().Layer()))
        return;
    Refresh();
    AddSubmeshItems(list, *mesh, materials, properties,
                    {.matrix = GetEntity().WorldMatrix(),
                     .castsShadows = castsShadows,
                     .receivesShadows = receivesShadows,
                     .joints = _joints});
}

} // namespace Engine

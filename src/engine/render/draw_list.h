#pragma once

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

class Camera;

/// What is drawn in one pass, as the sources see it: a camera's view, or the sun's view for shadows,
/// which still culls by the camera's distances.
struct DrawView {
    const Camera* camera = nullptr;
    bool isShadowPass = false;
    Mat4 viewProjection;
    /// Where distances are measured from: the camera.
    Vec3 eye;
    uint32_t cullingMask = ~0u;
    std::array<float, 32> layerCullDistances{};
    /// Inward-facing planes (normal, offset) of what the pass can see.
    std::array<Vec4, 6> planes{};

    /// Whether a box of that layer, in the world, can show in this pass.
    bool Sees(const Bounds& bounds, int layer) const;
};

/// One submesh to draw with one material at one place. The mesh, material and properties must live
/// until the frame is drawn. Items that share a mesh, submesh, material and properties are drawn
/// together, as instances, each with its own matrix and colour.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    /// Values of one renderer's own that win over the material's, or null.
    const MaterialProperties* properties = nullptr;
    Mat4 matrix;
    /// The instance's "_Color".
    Color color = Colors::White;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// For a skinned mesh: one matrix a joint, taking the mesh from its rest pose into the space that
    /// `matrix` then places. They must live until the frame is drawn. Skinned items are drawn one by one.
    std::span<const Mat4> joints;
};

using DrawList = std::vector<DrawItem>;

/// Anything that adds items to the frame: mesh renderers, and in the same way particles, text in the
/// world and canvases. A source is listed while it is registered, and is asked once for each pass.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void Collect(const DrawView& view, DrawList& list) const = 0;

    /// Every source in registration order. Registering twice changes nothing.
    static void Register(const DrawSource& source);
    static void Unregister(const DrawSource& source);
    static const std::vector<const DrawSource*>& All();
};

/// The colour a renderer's item draws with: its own "_Color", else the material's, else white.
Color InstanceColor(const Material& material, const MaterialProperties* properties);

/// What a renderer adds for its mesh: the item `placed` (its matrix, shadow flags and joints) once for
/// each submesh that has triangles and a material, the last material serving the submeshes beyond
/// the list. "_Color" goes with each instance; only other values of the renderer's own keep its items
/// apart from their neighbours'.
void AddSubmeshItems(DrawList& list, const Mesh& mesh,
                     const std::vector<std::shared_ptr<Material>>& materials,
                     const MaterialProperties& properties, const DrawItem& placed);

} // namespace Engine

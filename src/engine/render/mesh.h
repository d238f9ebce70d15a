#pragma once

#include "engine/math/color.h"
#include "engine/render/bounds.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Triangles to draw: vertices with normals, texture coordinates and colours, and one or more submeshes,
/// each a list of vertex indices three to a triangle, clockwise as seen from the front. Each submesh is
/// drawn with its own material. Meshes are shared by shared_ptr; a copy is a new mesh, whose changes
/// leave the original alone, and a move hands the lists over, leaving the original empty. Setting any list
/// marks the mesh changed, and the next frame draws it anew.
///
///     auto mesh = std::make_shared<Mesh>("Quad");
///     mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
///     mesh->SetTriangles({0, 1, 2, 0, 2, 3});
///     mesh->RecalculateNormals();
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    /// Empty means white.
    const std::vector<Color>& Colors() const { return _colors; }
    /// A skinned mesh's four joints of each vertex, and their weights, which add up to 1. The joints
    /// index the matrices that each draw of the mesh brings (DrawItem::joints).
    const std::vector<glm::u8vec4>& Joints() const { return _joints; }
    const std::vector<Vec4>& Weights() const { return _weights; }
    bool IsSkinned() const
    {
        return !_joints.empty() && _joints.size() == _vertices.size() && _weights.size() == _vertices.size();
    }

    /// Also recalculates the bounds. Normals, texture coordinates and colours that do not match the
    /// vertices in number are left out when drawing.
    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetSkin(std::vector<glm::u8vec4> joints, std::vector<Vec4> weights);

    int SubmeshCount() const { return static_cast<int>(_submeshes.size()); }
    /// Adds empty submeshes or drops the last ones.
    void SetSubmeshCount(int count);
    /// Empty for a submesh that does not exist.
    std::span<const uint32_t> Triangles(int submesh = 0) const;
    /// Adds submeshes up to this one when needed. Throws std::out_of_range for an index beyond the
    /// vertices or a count that is not a multiple of three.
    void SetTriangles(std::vector<uint32_t> indices, int submesh = 0);

    /// Smooth normals: each vertex gets the average of its triangles' faces, weighted by their area.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return _bounds; }

    /// The mesh moved, turned and scaled by the matrix, normals included.
    void Transform(const Mat4& matrix);

    struct Part {
        const Mesh* mesh = nullptr;
        Mat4 transform;
        /// One submesh of the part, or all of them.
        int submesh = -1;
    };

    /// The parts in one mesh. Merged, all their triangles go to one submesh; otherwise each part's
    /// submesh becomes a submesh of its own, in order.
    static Mesh Combine(std::span<const Part> parts, bool mergeSubmeshes = true);

    /// Unique to this mesh for the run, and changed with every change: what the drawing keys on.
    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }

private:
    void Changed() { ++_version; }
    /// After a move: no vertices and one empty submesh, and changed.
    void Empty();

    std::string _name;
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<glm::u8vec4> _joints;
    std::vector<Vec4> _weights;
    std::vector<std::vector<uint32_t>> _submeshes{1};
    Bounds _bounds;
    uint64_t _id;
    uint64_t _version = 0;
};

} // namespace Engine

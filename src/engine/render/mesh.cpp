/*
 * Holds a mesh's vertex lists and submeshes, and keeps its bounds and version in step with them.
 * Setters take over whole lists and end in Changed, which raises the version, while the id stays
 * with the object for life; the pair tells drawing what to renew. Vertices come first:
 * SetTriangles checks its indices against them, and RecalculateNormals needs both. Combine writes
 * the lists of a new mesh directly and works out the bounds once at the end.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

// Counts up from 1, so 0 is never handed out at the start; the atomic keeps ids distinct when
// meshes are made on several threads.
uint64_t NewId()
{
    static std::atomic<uint64_t> next = 1;
    return next++;
}

/// Turns normals as the matrix turns surfaces, scaling included: the matrix's cofactors.
glm::mat3 NormalMatrix(const Mat4& matrix)
{
    // Cofactors need no division, so a matrix that flattens an axis still works. Scaling x by 2
    // gives the diagonal (1, 2, 2): a normal (1, 1, 0) becomes (1, 2, 0), tilting away from the
    // stretched axis as the surface does. The length changes too, so callers normalize the result.
    const glm::mat3 m(matrix);
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

} // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(NewId()) {}

// The copy takes a fresh id and starts at version 0, so nothing keyed on the original is mistaken
// for it.
Mesh::Mesh(const Mesh& other)
    : _name(other._name), _vertices(other._vertices), _normals(other._normals), _uvs(other._uvs),
      _colors(other._colors), _joints(other._joints), _weights(other._weights), _submeshes(other._submeshes),
      _bounds(other._bounds), _id(NewId())
{}

// The id stays, so the raised version is the only sign that the contents were replaced.
Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other) {
        _name = other._name;
        _vertices = other._vertices;
        _normals = other._normals;
        _uvs = other._uvs;
        _colors = other._colors;
        _joints = other._joints;
        _weights = other._weights;
        _submeshes = other._submeshes;
        _bounds = other._bounds;
        Changed();
    }
    return *this;
}

// The id is not moved along: the source lives on as an empty mesh under its own.
Mesh::Mesh(Mesh&& other) noexcept
    : _name(std::move(other._name)), _vertices(std::move(other._vertices)),
      _normals(std::move(other._normals)), _uvs(std::move(other._uvs)), _colors(std::move(other._colors)),
      _joints(std::move(other._joints)), _weights(std::move(other._weights)),
      _submeshes(std::move(other._submeshes)), _bounds(other._bounds), _id(NewId())
{
    other.Empty();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept
{
    // Without this check, moving a mesh onto itself would end in Empty wiping it.
    if (this != &other) {
        _name = std::move(other._name);
        _vertices = std::move(other._vertices);
        _normals = std::move(other._normals);
        _uvs = std::move(other._uvs);
        _colors = std::move(other._colors);
        _joints = std::move(other._joints);
        _weights = std::move(other._weights);
        _submeshes = std::move(other._submeshes);
        _bounds = other._bounds;
        Changed();
        other.Empty();
    }
    return *this;
}

void Mesh::Empty()
{
    // Moved-from vectors are valid but their contents are unspecified, so each list is cleared
    // outright.
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _joints.clear();
    _weights.clear();
    _submeshes.assign(1, {});
    _bounds = {};
    Changed();
}

void Mesh::SetVertices(std::vector<Vec3> vertices)
{
    _vertices = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetSkin(std::vector<glm::u8vec4> joints, std::vector<Vec4> weights)
{
    _joints = std::move(joints);
    _weights = std::move(weights);
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> normals)
{
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs)
{
    _uvs = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetSubmeshCount(int count)
{
    // A negative count is taken as 0, which leaves no submeshes at all.
    _submeshes.resize(static_cast<size_t>(std::max(count, 0)));
    Changed();
}

std::span<const uint32_t> Mesh::Triangles(int submesh) const
{
    if (submesh < 0 || submesh >= SubmeshCount())
        return {};
    return _submeshes[static_cast<size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int submesh)
{
    // Every check runs before anything is altered, so a throw leaves the mesh as it was. With 4
    // vertices, index 3 passes and 4 throws; an empty list passes and clears the submesh.
    if (submesh < 0)
        throw std::out_of_range(_name + ": there is no submesh " + std::to_string(submesh));
    if (indices.size() % 3 != 0)
        throw std::out_of_range(_name + ": " + std::to_string(indices.size()) +
                                " indices do not make whole triangles");
    for (const uint32_t index : indices)
        if (index >= _vertices.size())
            throw std::out_of_range(_name + ": index " + std::to_string(index) + " is past the " +
                                    std::to_string(_vertices.size()) + " vertices");
    // Setting submesh 2 on a mesh that has one grows the list to three, with submesh 1 left empty.
    if (submesh >= SubmeshCount())
        _submeshes.resize(static_cast<size_t>(submesh) + 1);
    _submeshes[static_cast<size_t>(submesh)] = std::move(indices);
    Changed();
}

void Mesh::RecalculateNormals()
{
    // Corners are summed across all submeshes, so shading stays smooth where two materials meet on
    // shared vertices. The cross product is twice as long as the triangle's area and is added
    // unnormalized, which is what gives larger faces more weight.
    std::vector<Vec3> normals(_vertices.size());
    for (const auto& triangles : _submeshes)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = _vertices[triangles[i]];
            const Vec3 b = _vertices[triangles[i + 1]];
            const Vec3 c = _vertices[triangles[i + 2]];
            // Clockwise seen from the front, in a left-handed space: this cross product faces out.
            const Vec3 face = glm::cross(b - a, c - a);
            for (size_t corner = 0; corner < 3; ++corner)
                normals[triangles[i + corner]] += face;
        }
    for (Vec3& normal : normals)
        normal = Normalized(normal);
    SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds()
{
    _bounds = {};
    for (const Vec3& vertex : _vertices)
        _bounds.Encapsulate(vertex);
}

void Mesh::Transform(const Mat4& matrix)
{
    // The bounds are rebuilt from the moved vertices, which fits tighter than turning the old box.
    for (Vec3& vertex : _vertices)
        vertex = TransformPoint(matrix, vertex);
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (Vec3& normal : _normals)
        normal = Normalized(normalMatrix * normal);
    RecalculateBounds();
    Changed();
}

// Every part must point to a mesh. Choosing one submesh limits only the triangles: all of the
// part's vertices are still copied, so its indices need nothing but a shift.
Mesh Mesh::Combine(std::span<const Part> parts, bool mergeSubmeshes)
{
    Mesh combined("Combined");
    combined._submeshes.clear();
    if (mergeSubmeshes)
        combined._submeshes.emplace_back();
    // If one part has texture coordinates or colours, the others are padded with zeros or white,
    // since these lists must match the vertices in number.
    const bool hasUvs = std::ranges::any_of(parts, [](const Part& part) { return !part.mesh->_uvs.empty(); });
    const bool hasColors =
        std::ranges::any_of(parts, [](const Part& part) { return !part.mesh->_colors.empty(); });

    for (const Part& part : parts) {
        const Mesh& mesh = *part.mesh;
        // Where this part's vertices begin. After a part of 4 vertices, index 2 of the next
        // becomes 6.
        const auto first = static_cast<uint32_t>(combined._vertices.size());
        const size_t count = mesh._vertices.size();
        const glm::mat3 normalMatrix = NormalMatrix(part.transform);
        for (size_t i = 0; i < count; ++i) {
            combined._vertices.push_back(TransformPoint(part.transform, mesh._vertices[i]));
            combined._normals.push_back(i < mesh._normals.size() ? Normalized(normalMatrix * mesh._normals[i])
                                                                 : Vec3());
            if (hasUvs)
                combined._uvs.push_back(mesh._uvs.size() == count ? mesh._uvs[i] : Vec2());
            if (hasColors)
                combined._colors.push_back(mesh._colors.size() == count ? mesh._colors[i] : Colors::White);
        }
        for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
            if (part.submesh >= 0 && submesh != part.submesh)
                continue;
            auto& target = mergeSubmeshes ? combined._submeshes.front() : combined._submeshes.emplace_back();
            for (const uint32_t index : mesh.Triangles(submesh))
                target.push_back(index + first);
        }
    }
    combined.RecalculateBounds();
    return combined;
}

} // namespace Engine

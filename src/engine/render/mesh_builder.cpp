/*
 * Collects vertices and triangles in lists, then copies them into a Mesh. Add returns the index by
 * which Triangle and Quad refer to a vertex, so corners must be added first. Make leaves the
 * builder untouched, so it can go on growing.
 */
#include "engine/render/mesh_builder.h"

#include <utility>

namespace Engine {

uint32_t MeshBuilder::Add(Vec3 position, Vec3 normal, Color color)
{
    _vertices.push_back(position);
    _normals.push_back(normal);
    _colors.push_back(color);
    _isMissingNormals = _isMissingNormals || normal == Vec3();
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 front)
{
    const Vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    // For (0,0,0), (1,0,0), (0,0,1) the cross product is (0,-1,0); facing +y the dot is -1, so the
    // last two corners swap.
    if (glm::dot(face, front) < 0)
        std::swap(b, c);
    _triangles.insert(_triangles.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vec3 front)
{
    Triangle(a, b, c, front);
    Triangle(a, c, d, front);
}

void MeshBuilder::Append(const Mesh& mesh, Vec3 offset, Color color)
{
    // Taken before the vertices go in, to shift the mesh's indices past those already here.
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::vector<Vec3>& normals = mesh.Normals();
    for (size_t i = 0; i < mesh.Vertices().size(); ++i)
        Add(mesh.Vertices()[i] + offset, i < normals.size() ? normals[i] : Vec3(), color);
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh)
        for (const uint32_t index : mesh.Triangles(submesh))
            _triangles.push_back(first + index);
}

Mesh MeshBuilder::Make(std::string name) const
{
    Mesh mesh(std::move(name));
    mesh.SetVertices(_vertices);
    mesh.SetColors(_colors);
    // Must follow SetVertices, which the indices are checked against.
    mesh.SetTriangles(_triangles);
    if (_isMissingNormals)
        mesh.RecalculateNormals();
    else
        mesh.SetNormals(_normals);
    return mesh;
}

} // namespace Engine

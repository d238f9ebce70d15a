#pragma once

#include "engine/render/mesh.h"

#include <string>
#include <vector>

namespace Engine {

/// Gathers the vertices and triangles of a mesh made at run time. Each triangle is turned to face the
/// way it is told, so the front stays clockwise whatever order its corners come in. Normals and
/// colours go with the vertices; where any vertex lacks a normal, Make works them all out smooth.
///
///     MeshBuilder b;
///     const uint32_t a = b.Add({0, 0, 0}), c = b.Add({1, 0, 0}), d = b.Add({0, 0, 1});
///     b.Triangle(a, c, d, Axis::Y);
///     auto floor = std::make_shared<Mesh>(b.Make("Floor"));
class MeshBuilder {
public:
    uint32_t Add(Vec3 position, Vec3 normal = {}, Color color = Color{1, 1, 1, 1});

    /// Facing `front`, roughly.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 front);
    /// Corners in order around the edge.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vec3 front);
    /// The mesh's triangles, moved by the offset, in one colour.
    void Append(const Mesh& mesh, Vec3 offset, Color color);

    /// With the normals that were added, or smooth ones when one is missing.
    Mesh Make(std::string name = "Mesh") const;

    const std::vector<Vec3>& Vertices() const { return _vertices; }

private:
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Color> _colors;
    std::vector<uint32_t> _triangles;
    bool _isMissingNormals = false;
};

} // namespace Engine

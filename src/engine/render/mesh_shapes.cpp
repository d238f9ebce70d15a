#include "engine/render/mesh_shapes.h"

#include <algorithm>

namespace Engine::MeshShapes {
namespace {

/// A surface of revolution about y: rings of points from the bottom to the top, each given by its
/// height and radius, joined into quads; the normals come from `normalOf`.
template <class RingPoint>
Mesh Revolve(const std::string& name, int segments, int ringCount, RingPoint ringPoint)
{
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    for (int ring = 0; ring <= ringCount; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(ringCount);
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = static_cast<float>(segment) / static_cast<float>(segments);
            const float angle = Radians(360 * u);
            const auto [height, radius, normalY] = ringPoint(ring);
            const Vec3 around(std::sin(angle), 0, std::cos(angle));
            vertices.push_back(around * radius + Vec3(0, height, 0));
            normals.push_back(
                Normalized(around * std::sqrt(std::max(0.0f, 1 - normalY * normalY)) + Vec3(0, normalY, 0)));
            uvs.emplace_back(u, v);
        }
    }
    std::vector<uint32_t> triangles;
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(ringCount); ++ring)
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = ring * row + segment;
            const uint32_t b = a + row;
            // Seen from outside, the angle grows to the left, so a, b + 1, b run clockwise.
            triangles.insert(triangles.end(), {a, b + 1, b, a, a + 1, b + 1});
        }
    Mesh mesh(name);
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

struct RingPoint {
    float height;
    float radius;
    float normalY;
};

} // namespace

Mesh Box(Vec3 size)
{
    const Vec3 half = size * 0.5f;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal;
            normal[axis] = side;
            // Seen from outside, `right` is to the right of `up`, so the corners below run clockwise.
            const Vec3 up = axis == 1 ? Vec3(0, 0, side) : Axis::Y;
            const Vec3 right = glm::cross(normal, up);
            const auto first = static_cast<uint32_t>(vertices.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
                vertices.push_back((normal + right * corner.x + up * corner.y) * half);
                normals.push_back(normal);
                uvs.push_back(corner * 0.5f + 0.5f);
            }
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    Mesh mesh("Box");
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings)
{
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    return Revolve("Sphere", segments, rings, [=](int ring) {
        const float latitude = Radians(-90 + 180.0f * static_cast<float>(ring) / static_cast<float>(rings));
        return RingPoint{radius * std::sin(latitude), radius * std::cos(latitude), std::sin(latitude)};
    });
}

Mesh Capsule(float radius, float height, int segments, int rings)
{
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    const float halfStraight = std::max(0.0f, height * 0.5f - radius);
    // Each cap has `rings` rings from its pole to its rim; the two rims are joined by the straight part.
    return Revolve("Capsule", segments, 2 * rings + 1, [=](int ring) {
        const bool isTop = ring > rings;
        const int fromPole = isTop ? ring - rings - 1 : ring;
        const float latitude =
            isTop ? Radians(90.0f * static_cast<float>(fromPole) / static_cast<float>(rings))
                  : Radians(-90 + 90.0f * static_cast<float>(fromPole) / static_cast<float>(rings));
        const float center = isTop ? halfStraight : -halfStraight;
        return RingPoint{center + radius * std::sin(latitude), radius * std::cos(latitude),
                         std::sin(latitude)};
    });
}

Mesh Plane(Vec2 size, int cells)
{
    cells = std::max(cells, 1);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            const Vec2 uv(static_cast<float>(column) / static_cast<float>(cells),
                          static_cast<float>(row) / static_cast<float>(cells));
            vertices.emplace_back((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y);
            uvs.push_back(uv);
        }
    std::vector<uint32_t> triangles;
    const auto line = static_cast<uint32_t>(cells + 1);
    for (uint32_t row = 0; row < static_cast<uint32_t>(cells); ++row)
        for (uint32_t column = 0; column < static_cast<uint32_t>(cells); ++column) {
            const uint32_t a = row * line + column;
            // Seen from above, with z up the page and x to the right: a, a + line, a + line + 1 is clockwise.
            triangles.insert(triangles.end(), {a, a + line, a + line + 1, a, a + line + 1, a + 1});
        }
    Mesh mesh("Plane");
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::vector<Vec3>(static_cast<size_t>(line * line), Axis::Y));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

Mesh Card(Vec2 size)
{
    const Vec2 half = size * 0.5f;
    Mesh mesh("Card");
    mesh.SetVertices(
        {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    mesh.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetNormals({-Axis::Z, -Axis::Z, -Axis::Z, -Axis::Z});
    // Clockwise as the camera sees it: up the left edge, then across.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

} // namespace Engine::MeshShapes

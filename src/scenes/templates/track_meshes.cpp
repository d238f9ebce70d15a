#include "scenes/templates/track_meshes.h"

#include "engine/core/per_run.h"
#include "engine/math/numbers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <utility>
#include <vector>

using namespace Engine;

namespace GameScenes::TrackMeshes {
namespace {

constexpr float Length = 40;
constexpr float HalfWidth = 4.5f;
constexpr float Thickness = 0.6f;
constexpr float BorderWidth = 0.5f;
constexpr float BorderTop = 0.35f;
constexpr float PillarRadius = 0.8f;
constexpr float PillarDepth = 14;

Mat4 At(Vec3 position)
{
    return glm::translate(Mat4(1), position);
}

/// A disc of the radius lying flat with its top at y = top, `thickness` deep, with smooth sides.
Mesh Disc(float radius, float top, float thickness, int segments = 48)
{
    MeshBuilder b;
    const uint32_t centre = b.Add({0, top, 0}, Axis::Y);
    const uint32_t bottomCentre = b.Add({0, top - thickness, 0}, -Axis::Y);
    for (int i = 0; i < segments; ++i) {
        const auto corner = [&](int k) {
            const float angle = 2 * Pi * static_cast<float>(k % segments) / static_cast<float>(segments);
            return Vec3(std::sin(angle), 0, std::cos(angle));
        };
        const Vec3 a = corner(i);
        const Vec3 c = corner(i + 1);
        const uint32_t topA = b.Add(a * radius + Vec3(0, top, 0), Axis::Y);
        const uint32_t topC = b.Add(c * radius + Vec3(0, top, 0), Axis::Y);
        b.Triangle(centre, topA, topC, Axis::Y);
        const uint32_t bottomA = b.Add(a * radius + Vec3(0, top - thickness, 0), -Axis::Y);
        const uint32_t bottomC = b.Add(c * radius + Vec3(0, top - thickness, 0), -Axis::Y);
        b.Triangle(bottomCentre, bottomA, bottomC, -Axis::Y);
        const uint32_t sideA = b.Add(a * radius + Vec3(0, top, 0), a);
        const uint32_t sideC = b.Add(c * radius + Vec3(0, top, 0), c);
        const uint32_t lowA = b.Add(a * radius + Vec3(0, top - thickness, 0), a);
        const uint32_t lowC = b.Add(c * radius + Vec3(0, top - thickness, 0), c);
        b.Triangle(sideA, sideC, lowC, a + c);
        b.Triangle(sideA, lowC, lowA, a + c);
    }
    return b.Make();
}

/// A rounded rim around a disc: a half-round bead of the width along the circle of the radius, over
/// the angles (degrees, 0 along +z, turning toward +x) from `from` to `to`.
Mesh Rim(float radius, float width, float from, float to, int segments = 48, int around = 6)
{
    MeshBuilder b;
    const int steps = std::max(2, static_cast<int>(static_cast<float>(segments) * (to - from) / 360));
    std::vector<std::vector<uint32_t>> rings;
    std::vector<std::vector<Vec3>> ringNormals;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        std::vector<uint32_t> ring;
        std::vector<Vec3> normals;
        for (int k = 0; k <= around; ++k) {
            const float t = Pi * static_cast<float>(k) / static_cast<float>(around);
            const Vec3 normal = out * -std::cos(t) + Axis::Y * std::sin(t);
            const Vec3 position = out * (radius + width * 0.5f) + normal * (width * 0.5f) +
                                  Vec3(0, BorderTop - width * 0.5f, 0);
            ring.push_back(b.Add(position, normal));
            normals.push_back(normal);
        }
        rings.push_back(ring);
        ringNormals.push_back(normals);
    }
    for (int i = 0; i < steps; ++i)
        for (int k = 0; k < around; ++k) {
            const uint32_t a = rings[i][k], c = rings[i + 1][k], d = rings[i + 1][k + 1], e = rings[i][k + 1];
            const Vec3 front = ringNormals[i][k] + ringNormals[i + 1][k + 1];
            b.Triangle(a, c, d, front);
            b.Triangle(a, d, e, front);
        }
    return b.Make();
}

/// The three submeshes from the parts of each.
std::shared_ptr<Mesh> Assemble(const std::vector<Mesh::Part>& borders, const std::vector<Mesh::Part>& floor,
                               const std::vector<Mesh::Part>& pillars, const char* name)
{
    const Mesh b = Mesh::Combine(borders);
    const Mesh f = Mesh::Combine(floor);
    const Mesh p = Mesh::Combine(pillars);
    const Mesh::Part parts[] = {{&b, Mat4(1)}, {&f, Mat4(1)}, {&p, Mat4(1)}};
    auto mesh = std::make_shared<Mesh>(Mesh::Combine(parts, false));
    mesh->SetName(name);
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> FlatRoad()
{
    static const Mesh floor = MeshShapes::Box({HalfWidth * 2, Thickness, Length});
    // Longer by its round ends, which reach into the neighbouring pieces, so that the rail runs on
    // without a notch where two roads meet.
    static const Mesh border = MeshShapes::Capsule(BorderWidth * 0.5f, Length + BorderWidth, 8, 2);
    static const Mesh pillar = MeshShapes::Capsule(PillarRadius, PillarDepth, 16, 3);
    const Mat4 lying = glm::rotate(Mat4(1), Radians(90), Axis::X);
    std::vector<Mesh::Part> borders;
    for (const float side : {-1.0f, 1.0f})
        borders.push_back({&border, At({side * (HalfWidth + BorderWidth * 0.25f),
                                        BorderTop - BorderWidth * 0.5f, Length / 2}) *
                                        lying});
    return Assemble(borders, {{&floor, At({0, -Thickness / 2, Length / 2})}},
                    {{&pillar, At({0, -PillarDepth / 2, Length / 2})}}, "RoadFlat");
}

std::shared_ptr<Mesh> FlatRoadCollider()
{
    static const Mesh floor = MeshShapes::Box({HalfWidth * 2, Thickness, Length});
    const Mesh::Part part{&floor, At({0, -Thickness / 2, Length / 2})};
    auto mesh = std::make_shared<Mesh>(Mesh::Combine({&part, 1}));
    mesh->SetName("RoadFlatCollider");
    return mesh;
}

std::shared_ptr<Mesh> Platform(float radius, float centreZ, bool openBehind, bool openAhead)
{
    const Mesh floor = Disc(radius, 0, Thickness);
    // The border leaves a road's width open where a road meets the platform.
    const float gap = Degrees(std::asin(std::min(1.0f, (HalfWidth + BorderWidth) / radius)));
    std::vector<Mesh> rims;
    if (openAhead && openBehind) {
        rims.push_back(Rim(radius, BorderWidth, gap, 180 - gap));
        rims.push_back(Rim(radius, BorderWidth, 180 + gap, 360 - gap));
    } else if (openAhead) {
        rims.push_back(Rim(radius, BorderWidth, gap, 360 - gap));
    } else if (openBehind) {
        rims.push_back(Rim(radius, BorderWidth, 180 + gap, 540 - gap));
    } else {
        rims.push_back(Rim(radius, BorderWidth, 0, 360));
    }
    static const Mesh pillar = MeshShapes::Capsule(PillarRadius * 1.6f, PillarDepth, 16, 3);
    std::vector<Mesh::Part> borders;
    for (const Mesh& rim : rims)
        borders.push_back({&rim, At({0, 0, centreZ})});
    return Assemble(borders, {{&floor, At({0, 0, centreZ})}}, {{&pillar, At({0, -PillarDepth / 2, centreZ})}},
                    "Platform");
}

std::shared_ptr<Mesh> PlatformCollider(float radius, float centreZ)
{
    auto mesh = std::make_shared<Mesh>(Disc(radius, 0, Thickness, 24));
    mesh->Transform(At({0, 0, centreZ}));
    mesh->SetName("PlatformCollider");
    return mesh;
}

void RegisterRoadProfiles()
{
    struct Registered {
        bool isDone = false;
    };
    if (std::exchange(PerRun<Registered>().isDone, true))
        return;
    Resources::AddSource<Mesh>(
        [road = FlatRoad(), collider = FlatRoadCollider()](const std::string& path) -> std::shared_ptr<Mesh> {
            if (path == "Meshes/road_flat")
                return road;
            if (path == "Meshes/road_flat_collider")
                return collider;
            return nullptr;
        });
}

} // namespace GameScenes::TrackMeshes

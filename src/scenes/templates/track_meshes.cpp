/*
 * Builds the track's drawn meshes and their colliders in code. Drawn pieces end in Assemble, which
 * gives them three submeshes in the order borders, floor, pillars, while colliders carry only the
 * floor. A shaped road takes its cross-section from Shape and its rise along z from Lift, and
 * AddSurface turns the two into a grid used for both the drawn floor and the collider, so the two
 * agree. RegisterRoadProfiles builds the roads in advance and serves them by name through
 * Resources.
 */
#include "scenes/templates/track_meshes.h"

#include "engine/core/enum_name.h"
#include "engine/core/per_run.h"
#include "engine/math/numbers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"
#include "game/data/hero_settings.h"
#include "game/data/road_saving.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
namespace DataTypes = Game::DataTypes;

namespace GameScenes::TrackMeshes {
namespace {

// A road piece runs from z = 0 to z = 40, centred on x, with its unlifted top at y = 0. The
// builders below rely on this frame, so a change of length moves the middle and the far ramp as
// well.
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
            // The remainder brings the last corner back to angle 0 exactly, so the disc closes on
            // the same position it started from, with no crack from rounding.
            const float angle = 2 * Pi * static_cast<float>(k % segments) / static_cast<float>(segments);
            return Vec3(std::sin(angle), 0, std::cos(angle));
        };
        const Vec3 a = corner(i);
        const Vec3 c = corner(i + 1);
        // Each position is added again for the top, the bottom and the side, because a vertex
        // carries one normal and the hard edges need different ones.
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
        // The sum of the two corner directions points outward midway between them, which serves as
        // the facing of both side triangles.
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
    // The step count follows the arc's share of the circle: with 48 segments, 120 degrees gets 16
    // steps. At least two are kept for very short arcs.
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
            // As t goes from 0 to Pi the normal swings from the disc's centre, through straight
            // up, to outward, so only the upper half of the bead is made.
            const Vec3 normal = out * -std::cos(t) + Axis::Y * std::sin(t);
            // The bead's middle is half a width outside the radius, so its inner edge lies on the
            // circle itself. For a radius of 10 and a width of 0.5 it covers 10 to 10.5.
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
    // Each group has been merged into one mesh above; passing false keeps the three groups apart
    // as submeshes. Their order decides which material each gets, so it must stay the same for all
    // pieces.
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
    // The capsule is modelled upright, so a quarter turn about x lays it along the road.
    const Mat4 lying = glm::rotate(Mat4(1), Radians(90), Axis::X);
    std::vector<Mesh::Part> borders;
    // The rails are centred at x = 4.5 + 0.125 = 4.625 on either side and reach from 4.375 to
    // 4.875, overlapping the floor's edge so that no gap shows.
    for (const float side : {-1.0f, 1.0f})
        borders.push_back({&border, At({side * (HalfWidth + BorderWidth * 0.25f),
                                        BorderTop - BorderWidth * 0.5f, Length / 2}) *
                                        lying});
    return Assemble(borders, {{&floor, At({0, -Thickness / 2, Length / 2})}},
                    {{&pillar, At({0, -PillarDepth / 2, Length / 2})}}, "RoadFlat");
}

// The same box in the same place as the drawn floor. The rails and the pillar take no part in
// collisions through this mesh.
std::shared_ptr<Mesh> FlatRoadCollider()
{
    static const Mesh floor = MeshShapes::Box({HalfWidth * 2, Thickness, Length});
    const Mesh::Part part{&floor, At({0, -Thickness / 2, Length / 2})};
    auto mesh = std::make_shared<Mesh>(Mesh::Combine({&part, 1}));
    mesh->SetName("RoadFlatCollider");
    return mesh;
}

namespace {

/// Where a profile lifts the floor, and by how much: the road's height at x across it, at full lift.
/// A split road's two parts stand at their own heights with a step between them at `splitX`.
struct Shape {
    float splitX = 0;
    bool isSplit = false;
    float leftLift = 0;
    float rightLift = 0;
    /// A trough: the sides rise by this much (Slide), or two troughs with a ridge between (DoubleSlide).
    float trough = 0;
    bool isDouble = false;

    float Height(float x) const
    {
        // A split ignores the trough, and x equal to splitX counts as the right part.
        if (isSplit)
            return x < splitX ? leftLift : rightLift;
        // u is 0 in the middle and 1 at the edges. A double trough of 0.9 is 0.9 high at u = 0, 0
        // at u = 0.5 (x = 2.25) and 0.9 again at u = 1; a single trough of 1.2 is 0, 0.3 and 1.2
        // at the same places.
        const float u = std::abs(x) / HalfWidth;
        if (isDouble)
            return trough * (2 * u - 1) * (2 * u - 1);
        return trough * u * u;
    }
};

/// The lift eases in over the first metres of the road and out over the last, so that the profile
/// meets the flat pieces on either side without a step.
constexpr float RampLength = 7;

// Gives 0 at both ends, 0.5 at z = 3.5 and 1 from z = 7 to z = 33. The curve is level where it
// starts and stops, so there is no crease either. The clamp matters beyond the ends too, since
// AddSurface samples slightly outside the road.
float Lift(float z)
{
    const auto ease = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    return ease(z / RampLength) * ease((Length - z) / RampLength);
}

Shape ShapeOf(DataTypes::RoadProfileType profile, float steeringHalfWidth)
{
    using DataTypes::RoadProfileType;
    constexpr float StepHeight = 1.1f;
    switch (profile) {
    case RoadProfileType::Slide: return {.trough = 1.2f};
    case RoadProfileType::DoubleSlide: return {.trough = 0.9f, .isDouble = true};
    case RoadProfileType::LeftHalf: return {.isSplit = true, .leftLift = StepHeight};
    case RoadProfileType::LeftThird:
        // The split is measured against the steering range, not the road's width. With a
        // half-width of 3 it lies at x = -1.02, so the raised part takes 1.98 of the 6 units that
        // can be reached, about a third. The split has to stay inside the floor's own half-width
        // of 4.5.
        return {.splitX = -0.34f * steeringHalfWidth, .isSplit = true, .leftLift = StepHeight};
    case RoadProfileType::RightHalf: return {.isSplit = true, .rightLift = StepHeight};
    case RoadProfileType::RightThird:
        return {.splitX = 0.34f * steeringHalfWidth, .isSplit = true, .rightLift = StepHeight};
    case RoadProfileType::Flat: break;
    }
    return {};
}

/// The floor's top between two x, sampled finely, with normals from the height's slope.
void AddSurface(MeshBuilder& b, const Shape& shape, float x0, float x1)
{
    constexpr float StepX = 0.25f;
    constexpr float StepZ = 0.5f;
    // Rounding up keeps columns no wider than StepX: a full width of 9 gives 36, and a part 3.48
    // wide gives 14 slightly narrower ones.
    const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / StepX)));
    const int nz = static_cast<int>(Length / StepZ);
    // Heights are taken just inside the part, so that a split's step belongs to neither side.
    const float inset = 1e-3f;
    const auto height = [&](float x, float z) {
        return shape.Height(std::clamp(x, x0 + inset, x1 - inset)) * Lift(z);
    };
    std::vector<uint32_t> grid;
    for (int k = 0; k <= nz; ++k)
        for (int i = 0; i <= nx; ++i) {
            const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(nx);
            const float z = StepZ * static_cast<float>(k);
            const float d = 0.05f;
            // Slopes come from heights 0.05 to either side. For a surface of height h the normal
            // is (-dh/dx, 1, -dh/dz), which is straight up where the floor is level.
            const float dx = (height(x + d, z) - height(x - d, z)) / (2 * d);
            const float dz = (height(x, z + d) - height(x, z - d)) / (2 * d);
            grid.push_back(b.Add({x, height(x, z), z}, glm::normalize(Vec3(-dx, 1, -dz))));
        }
    // Vertices are stored row by row along z with nx + 1 in each. For nx = 36, at(2, 1) is index
    // 37 + 2 = 39.
    const auto at = [&](int i, int k) { return grid[static_cast<size_t>(k * (nx + 1) + i)]; };
    for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i)
            b.Quad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), Axis::Y);
}

/// A vertical face along the road at x, between two heights that follow the lift, facing `front`.
void AddSide(MeshBuilder& b, float x, const std::function<float(float)>& top,
             const std::function<float(float)>& bottom, Vec3 front)
{
    // Equal to the z step in AddSurface, so the top of the face meets the floor's edge at the same
    // points. Change both together, or slits open along the ramps.
    constexpr float StepZ = 0.5f;
    const int nz = static_cast<int>(Length / StepZ);
    for (int k = 0; k < nz; ++k) {
        const float z0 = StepZ * static_cast<float>(k), z1 = z0 + StepZ;
        const uint32_t a = b.Add({x, top(z0), z0}, front), c = b.Add({x, top(z1), z1}, front);
        const uint32_t d = b.Add({x, bottom(z1), z1}, front), e = b.Add({x, bottom(z0), z0}, front);
        b.Quad(a, c, d, e, front);
    }
}

/// A round bead along the road's edge at x, riding the edge's height.
Mesh EdgeBead(const Shape& shape, float x, float edgeX)
{
    constexpr int Around = 8;
    constexpr float StepZ = 1;
    const int nz = static_cast<int>(Length / StepZ);
    const float radius = BorderWidth * 0.5f;
    MeshBuilder b;
    std::vector<uint32_t> rings;
    for (int k = 0; k <= nz; ++k) {
        const float z = StepZ * static_cast<float>(k);
        const Vec3 centre(x, shape.Height(edgeX) * Lift(z) + BorderTop - radius, z);
        for (int j = 0; j < Around; ++j) {
            const float angle = 2 * Pi * static_cast<float>(j) / static_cast<float>(Around);
            const Vec3 normal(std::cos(angle), std::sin(angle), 0);
            rings.push_back(b.Add(centre + normal * radius, normal));
        }
    }
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < Around; ++j) {
            const auto at = [&](int kk, int jj) {
                // The remainder joins the last facet to the ring's first vertex.
                return rings[static_cast<size_t>(kk * Around + jj % Around)];
            };
            // Half a step further on is the middle of the facet, the direction it faces.
            const float angle = 2 * Pi * (static_cast<float>(j) + 0.5f) / static_cast<float>(Around);
            b.Quad(at(k, j), at(k + 1, j), at(k + 1, j + 1), at(k, j + 1),
                   {std::cos(angle), std::sin(angle), 0});
        }
    return b.Make();
}

/// The parts of a profile's floor, left to right.
std::vector<std::pair<float, float>> Parts(const Shape& shape)
{
    if (shape.isSplit)
        return {{-HalfWidth, shape.splitX}, {shape.splitX, HalfWidth}};
    return {{-HalfWidth, HalfWidth}};
}

} // namespace

std::shared_ptr<Mesh> ProfileRoad(DataTypes::RoadProfileType profile, float steeringHalfWidth)
{
    // A flat road needs no grid, so the plain box is used.
    if (profile == DataTypes::RoadProfileType::Flat)
        return FlatRoad();
    const Shape shape = ShapeOf(profile, steeringHalfWidth);
    MeshBuilder floor;
    for (const auto& [x0, x1] : Parts(shape))
        AddSurface(floor, shape, x0, x1);
    // The underside stays level while the top rises, so the side faces grow taller with the lift.
    const auto bottom = [](float) { return -Thickness; };
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * HalfWidth;
        // The height is read 0.001 inside the edge, the same inset that AddSurface uses, so the
        // face starts exactly where the floor ends.
        AddSide(
            floor, edge, [&](float z) { return shape.Height(edge - side * 1e-3f) * Lift(z); }, bottom,
            Vec3(side, 0, 0));
    }
    if (shape.isSplit) {
        // The step between the two parts faces the lower one.
        const bool leftIsHigher = shape.leftLift > shape.rightLift;
        const float high = std::max(shape.leftLift, shape.rightLift);
        const float low = std::min(shape.leftLift, shape.rightLift);
        AddSide(
            floor, shape.splitX, [&](float z) { return high * Lift(z); },
            [&](float z) { return low * Lift(z); }, Vec3(leftIsHigher ? 1.0f : -1.0f, 0, 0));
    }
    const Mesh top = floor.Make();
    static const Mesh slab = MeshShapes::Box({HalfWidth * 2, Thickness, Length});
    static const Mesh pillar = MeshShapes::Capsule(PillarRadius, PillarDepth, 16, 3);
    std::vector<Mesh> beads;
    for (const float side : {-1.0f, 1.0f})
        beads.push_back(
            EdgeBead(shape, side * (HalfWidth + BorderWidth * 0.25f), side * (HalfWidth - 1e-3f)));
    // The parts hold pointers into `beads`, so they are collected only after that vector is
    // complete; growing it would move the meshes and leave the pointers dangling.
    std::vector<Mesh::Part> borders;
    for (const Mesh& bead : beads)
        borders.push_back({&bead, Mat4(1)});
    // The slab is sunk by 0.01 so that its top does not flicker against the shaped floor where
    // that lies at height 0.
    return Assemble(borders, {{&top, Mat4(1)}, {&slab, At({0, -Thickness / 2 - 0.01f, Length / 2})}},
                    {{&pillar, At({0, -PillarDepth / 2, Length / 2})}}, "RoadProfile");
}

// Uses only the top surface, on the same grid as the drawn road. Side faces, the step's face, the
// slab and the pillar are left out.
std::shared_ptr<Mesh> ProfileRoadCollider(DataTypes::RoadProfileType profile, float steeringHalfWidth)
{
    if (profile == DataTypes::RoadProfileType::Flat)
        return FlatRoadCollider();
    const Shape shape = ShapeOf(profile, steeringHalfWidth);
    MeshBuilder b;
    for (const auto& [x0, x1] : Parts(shape))
        AddSurface(b, shape, x0, x1);
    auto mesh = std::make_shared<Mesh>(b.Make("RoadProfileCollider"));
    return mesh;
}

std::shared_ptr<Mesh> Platform(float radius, float centreZ, bool openBehind, bool openAhead)
{
    const Mesh floor = Disc(radius, 0, Thickness);
    // The border leaves a road's width open where a road meets the platform.
    const float gap = Degrees(std::asin(std::min(1.0f, (HalfWidth + BorderWidth) / radius)));
    // With a radius of 10 the gap is asin(5 / 10) = 30 degrees to each side of the road's middle.
    // A radius below 5 would leave the range of asin, so the ratio is capped at 1 and the gap at
    // 90 degrees.
    std::vector<Mesh> rims;
    // Angle 0 is ahead and 180 behind. With a gap of 30, two open ends leave the arcs 30 to 150
    // and 210 to 330.
    if (openAhead && openBehind) {
        rims.push_back(Rim(radius, BorderWidth, gap, 180 - gap));
        rims.push_back(Rim(radius, BorderWidth, 180 + gap, 360 - gap));
    } else if (openAhead) {
        rims.push_back(Rim(radius, BorderWidth, gap, 360 - gap));
    } else if (openBehind) {
        // The arc runs on past 360 so that it stays one piece across the front: a gap of 30 gives
        // 210 to 510.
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

// Has 24 sides against the drawn disc's 48. At a radius of 10 the middle of a side falls about
// 0.09 short of the true circle.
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
    // The exchange sets the flag and returns its former value, so the first call goes on and later
    // ones leave before adding a second source.
    if (std::exchange(PerRun<Registered>().isDone, true))
        return;
    const float steering = Game::Configs::LoadSettings<Game::Configs::HeroSettings>()->MaxMoveOffsetX;
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
    // The loop counts on the profiles being numbered without holes from 0, with RightThird last.
    // One added after it would not be registered.
    for (int i = 0; i <= static_cast<int>(DataTypes::RoadProfileType::RightThird); ++i) {
        const auto profile = static_cast<DataTypes::RoadProfileType>(i);
        meshes[DataTypes::ProfileMeshName(profile)] = ProfileRoad(profile, steering);
        meshes[DataTypes::ProfileMeshName(profile) + "_collider"] = ProfileRoadCollider(profile, steering);
    }
    // The source takes over the map and keeps the meshes alive. A road and its collider differ
    // only by the "_collider" suffix, repeated requests for a name share one mesh, and an unknown
    // name gives null.
    Resources::AddSource<Mesh>(
        [meshes = std::move(meshes)](const std::string& path) -> std::shared_ptr<Mesh> {
            const auto found = meshes.find(path);
            return found != meshes.end() ? found->second : nullptr;
        });
}

} // namespace GameScenes::TrackMeshes

/*
 * Builds the egg shapes as rings of points joined by quads. Egg and Cone only work out a profile
 * and leave the turning to Lathe; CrackedCap makes its own rings, since its rim is not the same
 * all the way round.
 */
#include "game/world/eggs/egg_meshes.h"

#include "engine/math/numbers.h"
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace Game::Views::Gameplay::EggMeshes {

using namespace Engine;

std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, const char* name, int segments)
{
    MeshBuilder builder;
    std::vector<std::vector<uint32_t>> rings;
    for (const Vec2& point : profile) {
        std::vector<uint32_t> ring;
        for (int s = 0; s < segments; ++s) {
            const float angle = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
            ring.push_back(builder.Add({point.x * std::cos(angle), point.y, point.x * std::sin(angle)}));
        }
        rings.push_back(std::move(ring));
    }
    // The test p + 1 < size() stays right for an empty profile, where size() - 1 would wrap round.
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        const Vec2 d = profile[p + 1] - profile[p];
        for (int s = 0; s < segments; ++s) {
            const int n = (s + 1) % segments;
            const float angle = 2 * Pi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            // The profile's step turned by a quarter points outward when the points go bottom up:
            // a step of (0, 1) gives (cos, 0, sin). Listed top down, it would point inward.
            const Vec3 front(d.y * std::cos(angle), -d.x, d.y * std::sin(angle));
            builder.Quad(rings[p][s], rings[p][n], rings[p + 1][n], rings[p + 1][s], front);
        }
    }
    return std::make_shared<Mesh>(builder.Make(name));
}

std::shared_ptr<Mesh> Egg(float width, float height)
{
    // A circle stretched upward more than downward: the classic egg, blunt below and narrow above.
    std::vector<Vec2> profile;
    constexpr int Rows = 18;
    for (int i = 0; i <= Rows; ++i) {
        // Goes from −90 to 90 degrees in steps of 10; row 9 is the widest, at half the width.
        const float a = -Pi / 2 + Pi * static_cast<float>(i) / Rows;
        const float y = std::sin(a);
        const float stretch = y > 0 ? 0.58f : 0.42f;
        // The upper half narrows by up to 12% more toward the tip. Rounding can make the cosine at
        // the ends slightly negative, hence the floor at 0 below.
        const float radius = std::cos(a) * width / 2 * (1 - 0.12f * std::max(y, 0.0f));
        // From -0.42 h to 0.58 h, moved down by 0.08 h to stand centred on its height.
        profile.push_back({std::max(radius, 0.0f), y * height * stretch - height * 0.08f});
    }
    return Lathe(profile, "Egg", 28);
}

std::shared_ptr<Mesh> CrackedCap(float radius, float height, float toothDepth, int teeth)
{
    constexpr int Rows = 8;
    // Two points per tooth keep the count even, so the down-and-up pattern closes: 5 teeth give 10
    // points.
    const int segments = teeth * 2;
    MeshBuilder builder;
    std::vector<std::vector<uint32_t>> rings;
    for (int r = 0; r <= Rows; ++r) {
        const float a = Pi / 2 * static_cast<float>(r) / Rows;
        std::vector<uint32_t> ring;
        for (int s = 0; s < segments; ++s) {
            const float angle = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
            // The rim's points alternate down and up: the broken edge's teeth.
            const float drop = r == 0 && s % 2 == 0 ? toothDepth : 0;
            const float ringRadius = radius * std::cos(a);
            ring.push_back(builder.Add(
                {ringRadius * std::cos(angle), height * std::sin(a) - drop, ringRadius * std::sin(angle)}));
        }
        rings.push_back(std::move(ring));
    }
    for (int r = 0; r < Rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const int n = (s + 1) % segments;
            const float angle = 2 * Pi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            const float a = Pi / 2 * (static_cast<float>(r) + 0.5f) / Rows;
            const Vec3 front(std::cos(a) * std::cos(angle), std::sin(a), std::cos(a) * std::sin(angle));
            builder.Quad(rings[r][s], rings[r][n], rings[r + 1][n], rings[r + 1][s], front);
        }
    return std::make_shared<Mesh>(builder.Make("CrackedCap"));
}

// The side is straight up to 0.45 of the height; at 0.92 a straight one would be 0.08 of the
// radius, so 0.12 blunts the tip. The profile starts at the full radius, so the base stays open.
std::shared_ptr<Mesh> Cone(float radius, float height)
{
    return Lathe(
        {{radius, 0}, {radius * 0.55f, height * 0.45f}, {radius * 0.12f, height * 0.92f}, {0, height}},
        "Cone", 16);
}

} // namespace Game::Views::Gameplay::EggMeshes

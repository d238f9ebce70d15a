#include "game/world/hero/crown_mesh.h"

#include "engine/math/numbers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"

#include <cmath>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

constexpr int Points = 5;
constexpr int Around = Points * 12;
constexpr int Rows = 8;
constexpr float BaseRadius = 17;
constexpr float Flare = 0.3f;
constexpr float Thickness = 2.4f;
constexpr float BandHeight = 8;
constexpr float PointHeight = 11;
constexpr float BallRadius = 2.6f;
constexpr float JewelRadius = 2.2f;
constexpr Color Gold = Color::Rgb(0xFFC12E);
constexpr Color Jewels[] = {Color::Rgb(0xFF3B5C), Color::Rgb(0x3B8BFF)};

/// The top edge at an angle: the band, rising to a rounded point at each of the five.
float TopAt(float angle)
{
    const float phase = Repeat(angle * Points / (2 * Pi), 1);
    const float toPoint = 1 - std::abs(phase * 2 - 1);
    return BandHeight + PointHeight * toPoint * toPoint * (3 - 2 * toPoint);
}

float RadiusAt(float y)
{
    return BaseRadius + Flare * y;
}

struct Builder : MeshBuilder {
    /// A wall at an offset from the band's surface, facing out (sign 1) or in (sign −1).
    std::vector<uint32_t> Wall(float offset, float sign)
    {
        std::vector<uint32_t> first;
        for (int i = 0; i <= Around; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / Around;
            const float top = TopAt(angle);
            for (int row = 0; row <= Rows; ++row) {
                const float y = top * static_cast<float>(row) / Rows;
                const float r = RadiusAt(y) + offset;
                first.push_back(Add({r * std::sin(angle), y, r * std::cos(angle)}, {}, Gold));
            }
        }
        for (int i = 0; i < Around; ++i)
            for (int row = 0; row < Rows; ++row) {
                const auto at = [&](int column, int level) { return first[column * (Rows + 1) + level]; };
                const float angle = 2 * Pi * (static_cast<float>(i) + 0.5f) / Around;
                const Vec3 out = Vec3(std::sin(angle), 0, std::cos(angle)) * sign;
                Quad(at(i, row), at(i + 1, row), at(i + 1, row + 1), at(i, row + 1), out);
            }
        return first;
    }

    /// Joins the outer and inner walls along one row (the top edge or the bottom), facing that way.
    void Rim(const std::vector<uint32_t>& outer, const std::vector<uint32_t>& inner, int row, float up)
    {
        // Fresh vertices, so that the rim keeps its own edge instead of rounding into the walls.
        std::vector<uint32_t> o, n;
        for (int i = 0; i <= Around; ++i) {
            o.push_back(Add(Vertices()[outer[i * (Rows + 1) + row]], {}, Gold));
            n.push_back(Add(Vertices()[inner[i * (Rows + 1) + row]], {}, Gold));
        }
        for (int i = 0; i < Around; ++i)
            Quad(o[i], o[i + 1], n[i + 1], n[i], {0, up, 0});
    }
};

} // namespace

Mesh MakeCrownMesh()
{
    Builder crown;
    const std::vector<uint32_t> outer = crown.Wall(0, 1);
    const std::vector<uint32_t> inner = crown.Wall(-Thickness, -1);
    crown.Rim(outer, inner, Rows, 1);
    crown.Rim(outer, inner, 0, -1);
    for (int point = 0; point < Points; ++point) {
        const float angle = 2 * Pi * (static_cast<float>(point) + 0.5f) / Points;
        const Vec3 across(std::sin(angle), 0, std::cos(angle));
        const float top = BandHeight + PointHeight;
        crown.Append(MeshShapes::Sphere(BallRadius, 14, 8),
                     across * (RadiusAt(top) - Thickness / 2) + Vec3(0, top + BallRadius * 0.6f, 0), Gold);
        crown.Append(MeshShapes::Sphere(JewelRadius, 14, 8),
                     across * (RadiusAt(BandHeight / 2) + 0.4f) + Vec3(0, BandHeight / 2, 0),
                     Jewels[point % 2]);
    }
    return crown.Make("Crown");
}

} // namespace Game::Views::Gameplay

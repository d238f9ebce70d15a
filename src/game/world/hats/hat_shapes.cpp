/*
 * Turns profiles of radius and height into surfaces, and hangs each finished mesh on the hat's
 * entity as a child with its own material. A profile helper such as Dome or Cone gives a list of
 * points, Lathe or Wedge sweeps it through Turned, and Piece creates the entity. Balls take the
 * same last step with a sphere in place of a swept profile, and the star is built on its own from
 * flat faces. The maker's detail sets how many segments and curve steps the swept shapes get.
 */
#include "game/world/hats/hat_shapes.h"

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

#include <cmath>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

// The order of the profile decides which side is out: listed upward it faces away from the axis,
// listed downward it faces the axis. The cut ends of a partial turn are left open.
std::shared_ptr<Mesh> Turned(const std::vector<Vec2>& profile, int segments, float from, float to,
                             const char* name)
{
    MeshBuilder builder;
    // The small tolerance lets a full turn converted from degrees still count as whole despite
    // rounding.
    const bool isWhole = to - from >= 2 * Pi - 1e-4f;
    // A whole turn joins its last segment to column 0, so it needs no extra column; a partial one
    // needs a closing edge, so 14 segments take 15 columns.
    const int columns = isWhole ? segments : segments + 1;
    std::vector<std::vector<uint32_t>> rings;
    for (const Vec2& point : profile) {
        std::vector<uint32_t> ring;
        for (int s = 0; s < columns; ++s) {
            const float angle = from + (to - from) * static_cast<float>(s) / static_cast<float>(segments);
            ring.push_back(builder.Add({point.x * std::cos(angle), point.y, point.x * std::sin(angle)}));
        }
        rings.push_back(std::move(ring));
    }
    // Written as p + 1 so that an empty profile gives no faces instead of wrapping the unsigned
    // size.
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        const Vec2 d = profile[p + 1] - profile[p];
        for (int s = 0; s < segments; ++s) {
            const int n = isWhole ? (s + 1) % segments : s + 1;
            const float angle =
                from + (to - from) * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            // The profile step turned a quarter, at the segment's middle angle: a step straight up
            // (0, 0.1) points outward, and a step inward (-0.1, 0) points up.
            const Vec3 front(d.y * std::cos(angle), -d.x, d.y * std::sin(angle));
            builder.Quad(rings[p][s], rings[p][n], rings[p + 1][n], rings[p + 1][s], front);
        }
    }
    return std::make_shared<Mesh>(builder.Make(name));
}

std::shared_ptr<Material> Paint(Color color, Finish finish)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    switch (finish) {
    case Finish::Matte:
        material->SetFloat("_Glossiness", 0.08f);
        material->SetColor("_RimColor", Colors::White.WithAlpha(0.35f));
        break;
    // Gloss sets no rim colour, so the material's own stays.
    case Finish::Gloss: material->SetFloat("_Glossiness", 0.3f); break;
    case Finish::Metal:
        material->SetFloat("_Glossiness", 0.75f);
        material->SetColor("_RimColor", Color::Rgb(0xFFF6D8, 0.8f));
        break;
    case Finish::Glow:
        material->SetFloat("_Glossiness", 0.6f);
        material->SetFloat("_Clamp", 0.8f);
        material->SetColor("_RimColor", Color::Rgb(0xFFFBE0, 0.9f));
        break;
    }
    return material;
}

} // namespace

Entity& HatMaker::Piece(const char* name, std::shared_ptr<Mesh> mesh, Color color, Finish finish, Vec3 at,
                        Entity* parent)
{
    // Without a parent the piece hangs on the hat itself, and the place is relative to whichever
    // is used.
    Entity& piece = (parent ? *parent : _hat).AddChild(name, at);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {Paint(color, finish)};
    return piece;
}

Entity& HatMaker::Lathe(const char* name, const std::vector<Vec2>& profile, Color color, Finish finish,
                        Vec3 at, Entity* parent)
{
    return Piece(name, Turned(profile, _detail.segments, 0, 2 * Pi, name), color, finish, at, parent);
}

Entity& HatMaker::Wedge(const char* name, const std::vector<Vec2>& profile, float fromDegrees,
                        float toDegrees, Color color, Finish finish)
{
    // Keeps the facets about as wide as on a whole turn: 90 degrees at 56 segments gives 14. A
    // narrow wedge still gets 2, so that it keeps some curve.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(_detail.segments) *
                                                                  (toDegrees - fromDegrees) / 360)));
    return Piece(name, Turned(profile, segments, Radians(fromDegrees), Radians(toDegrees), name), color,
                 finish);
}

Entity& HatMaker::Ball(const char* name, float radius, Color color, Vec3 at, Finish finish, Entity* parent)
{
    return Piece(name, BallMesh(radius), color, finish, at, parent);
}

void HatMaker::Around(const char* name, int count, float radius, float y, float size, Color color,
                      float startDegrees, Finish finish)
{
    // One mesh serves all the balls, though Piece still makes a material for each.
    const auto ball = BallMesh(size);
    for (int i = 0; i < count; ++i) {
        const float a = Radians(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count));
        Piece(name, ball, color, finish, {radius * std::cos(a), y, radius * std::sin(a)});
    }
}

// At 18 segments two thirds would be 12, so the floor of 14 applies; at 56 it is 37 around and 18
// from pole to pole.
std::shared_ptr<Mesh> HatMaker::BallMesh(float radius) const
{
    // Balls are often stretched into flaps and peaks, where a coarse one shows its corners.
    const int segments = std::max(14, _detail.segments * 2 / 3);
    return std::make_shared<Mesh>(MeshShapes::Sphere(radius, segments, segments / 2));
}

std::vector<Vec2> HatMaker::Roll(float radius, float thickness, float y) const
{
    std::vector<Vec2> profile;
    const int steps = _detail.arcSteps * 2;
    for (int i = 0; i <= steps; ++i) {
        // Runs from straight down through outward to straight up, so the band reaches from y -
        // thickness to y + thickness and is widest at radius + thickness.
        const float a = -Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({radius + thickness * std::cos(a), y + thickness * std::sin(a)});
    }
    return profile;
}

std::vector<Vec2> HatMaker::Ring(float radius, float thickness, float y) const
{
    std::vector<Vec2> profile;
    const int steps = _detail.arcSteps * 4;
    for (int i = 0; i <= steps; ++i) {
        // Goes up the outer side and down the inner one, so the faces point away from the tube's
        // middle all round. The last point repeats the first, which closes the tube.
        const float a = -Pi / 2 + 2 * Pi * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({radius + thickness * std::cos(a), y + thickness * std::sin(a)});
    }
    return profile;
}

std::vector<Vec2> HatMaker::Dome(float radius, float height, float y) const
{
    std::vector<Vec2> profile;
    const int steps = _detail.arcSteps * 2;
    for (int i = 0; i <= steps; ++i) {
        // Starts at the rim and ends on the axis, where the last ring shrinks to a point.
        const float a = Pi / 2 * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({radius * std::cos(a), y + height * std::sin(a)});
    }
    return profile;
}

std::vector<Vec2> HatMaker::Cone(float radius, float height, float y) const
{
    // Straight sides, then a small round cap over the tip.
    const float tip = std::min(radius * 0.35f, height * 0.15f);
    std::vector<Vec2> profile{{radius, y}};
    const float capY = y + height - tip;
    // The width of the straight cone at the cap's height, so the side keeps its slope until the
    // cap begins. With radius 0.1 and height 0.3 the tip is 0.035 and the cap's radius about
    // 0.012. The height must not be zero.
    const float capRadius = radius * tip / height;
    const int steps = std::max(2, _detail.arcSteps);
    for (int i = 0; i <= steps; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({capRadius * std::cos(a), capY + tip * std::sin(a)});
    }
    return profile;
}

Mesh StarMesh(float radius, float depth)
{
    MeshBuilder builder;
    std::vector<uint32_t> front, back;
    for (int i = 0; i < 10; ++i) {
        // Even corners are the tips and odd ones the notches between them, 36 degrees apart, with
        // the first tip straight up.
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        const float a = Pi / 2 + Pi * static_cast<float>(i) / 5;
        const Vec3 p(r * std::cos(a), r * std::sin(a), 0);
        front.push_back(builder.Add(p - Vec3(0, 0, depth / 2), {0, 0, -1}));
        back.push_back(builder.Add(p + Vec3(0, 0, depth / 2), {0, 0, 1}));
    }
    const uint32_t centreFront = builder.Add({0, 0, -depth / 2}, {0, 0, -1});
    const uint32_t centreBack = builder.Add({0, 0, depth / 2}, {0, 0, 1});
    for (int i = 0; i < 10; ++i) {
        const int n = (i + 1) % 10;
        builder.Triangle(centreFront, front[i], front[n], {0, 0, -1});
        builder.Triangle(centreBack, back[i], back[n], {0, 0, 1});
        const Vec3 edge = builder.Vertices()[front[n]] - builder.Vertices()[front[i]];
        // The rim gets its own four vertices for each edge, since the face vertices carry normals
        // along z and sharing them would round off the corners. The corners run counterclockwise,
        // so (edge.y, -edge.x) points out of the star.
        const uint32_t a = builder.Add(builder.Vertices()[front[i]], Normalized(Vec3(edge.y, -edge.x, 0)));
        const uint32_t b = builder.Add(builder.Vertices()[front[n]], Normalized(Vec3(edge.y, -edge.x, 0)));
        const uint32_t c = builder.Add(builder.Vertices()[back[n]], Normalized(Vec3(edge.y, -edge.x, 0)));
        const uint32_t d = builder.Add(builder.Vertices()[back[i]], Normalized(Vec3(edge.y, -edge.x, 0)));
        builder.Quad(a, b, c, d, Vec3(edge.y, -edge.x, 0));
    }
    return builder.Make("Star");
}

} // namespace Game::Views::Gameplay

/*
 * Three wearable pieces are modelled in code and hung on the hero's chest, so they move with that
 * bone. Small mesh makers feed a common helper that gives each part its own material, and each
 * piece gathers its parts under one group entity. The groups are returned switched off in a fixed
 * order, so wearing one means activating a single entity.
 */
#include "game/world/hero/hero_pendants.h"

#include "engine/math/numbers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

#include <cmath>
#include <memory>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

// The mesh may be shared between pieces, but the material is made anew, so recolouring one piece
// leaves the others alone. The entity is returned for the caller to scale or turn.
Entity& Piece(Entity& parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, float gloss = 0.35f,
              Vec3 at = {})
{
    Entity& piece = parent.AddChild(name, at);
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    material->SetColor("_RimColor", Colors::White.WithAlpha(0.4f));
    material->SetFloat("_Glossiness", gloss);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {material};
    return piece;
}

/// A cloth hanging from the shoulders behind the back, flaring out and curling round the sides as it
/// falls; both of its faces are drawn. In the chest's space: the hero faces +z.
std::shared_ptr<Mesh> CapeMesh()
{
    constexpr int Columns = 14;
    constexpr int Rows = 10;
    // u runs from -1 to 1 across the cloth and v from 0 at the shoulders to 1 at the hem. The
    // middle of the top edge lies at (0, 0.1, -0.19) and a hem corner at (0.32, -0.62, -0.27), as
    // u squared brings the sides 0.08 forward. The sine folds grow with v and vanish at both side
    // edges.
    const auto point = [](float u, float v) {
        const float halfWidth = Lerp(0.2f, 0.32f, v);
        const float z = -(0.19f + 0.16f * v) + 0.08f * u * u + 0.025f * std::sin(3 * Pi * u) * v;
        return Vec3(u * halfWidth, Lerp(0.1f, -0.62f, v), z);
    };
    MeshBuilder builder;
    for (const float side : {1.0f, -1.0f}) {
        // The outer face looks back (−z), the inner one forward, a little inside it.
        const uint32_t first = static_cast<uint32_t>(builder.Vertices().size());
        // The gap of 0.012 between the sheets keeps the two faces from lying in the same plane and
        // flickering.
        for (int r = 0; r <= Rows; ++r)
            for (int c = 0; c <= Columns; ++c) {
                const float u = -1 + 2 * static_cast<float>(c) / Columns;
                const float v = static_cast<float>(r) / Rows;
                builder.Add(point(u, v) + Vec3(0, 0, side > 0 ? 0 : 0.012f));
            }
        // A row holds 15 points, one more than its columns, and a sheet 165. So at(1, 2) is 17 in
        // the outer sheet and 182 in the inner one.
        const auto at = [first](int r, int c) {
            return first + static_cast<uint32_t>(r * (Columns + 1) + c);
        };
        // Both sheets pass their corners in the same order; the last argument tells them apart by
        // the way each should face.
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                builder.Quad(at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c), Vec3(0, 0, -side));
    }
    return std::make_shared<Mesh>(builder.Make("Cape"));
}

/// A cone along +y from its base circle to the tip.
std::shared_ptr<Mesh> SpikeMesh(float radius, float height)
{
    constexpr int Segments = 12;
    MeshBuilder builder;
    const uint32_t tip = builder.Add({0, height, 0});
    const uint32_t centre = builder.Add({0, 0, 0});
    std::vector<uint32_t> ring;
    for (int s = 0; s < Segments; ++s) {
        const float a = 2 * Pi * static_cast<float>(s) / Segments;
        ring.push_back(builder.Add({radius * std::cos(a), 0, radius * std::sin(a)}));
    }
    for (int s = 0; s < Segments; ++s) {
        const uint32_t a = ring[static_cast<size_t>(s)];
        // The modulo closes the ring by joining point 11 to point 0.
        const uint32_t b = ring[static_cast<size_t>((s + 1) % Segments)];
        const float angle = 2 * Pi * (static_cast<float>(s) + 0.5f) / Segments;
        // The side's direction is taken midway between its two ring points. A y of radius / height
        // makes it perpendicular to the slope, since -radius + height * (radius / height) is 0.
        builder.Triangle(a, b, tip, {std::cos(angle), radius / height, std::sin(angle)});
        builder.Triangle(a, b, centre, {0, -1, 0});
    }
    return std::make_shared<Mesh>(builder.Make("Spike"));
}

std::shared_ptr<Mesh> Ball(float radius, int segments = 16, int rings = 8)
{
    return std::make_shared<Mesh>(MeshShapes::Sphere(radius, segments, rings));
}

Entity& Cape(Entity& chest)
{
    Entity& cape = chest.AddChild("Cape");
    Piece(cape, "Cloth", CapeMesh(), Color::Rgb(0xE53935), 0.25f);
    // The clasps sit at x 0.19, just inside the cloth's top corners at 0.2, so a change to the
    // cape's top edge must move them too.
    for (const float side : {-1.0f, 1.0f})
        Piece(cape, "Clasp", Ball(0.045f), Color::Rgb(0xFFC107), 0.8f, {side * 0.19f, 0.1f, -0.16f});
    return cape;
}

Entity& ShoulderPlates(Entity& chest)
{
    Entity& plates = chest.AddChild("ShoulderPlates");
    // Both shoulders share these three meshes; the scales below belong to the entities and leave
    // the meshes untouched.
    const auto dome = Ball(0.15f);
    const auto rim = Ball(0.155f, 16, 4);
    const auto spike = SpikeMesh(0.045f, 0.16f);
    for (const float side : {-1.0f, 1.0f}) {
        Entity& plate = plates.AddChild(side < 0 ? "Left" : "Right", {side * 0.26f, 0.1f, 0});
        // The opposite signs mirror the plates, so that both outer edges dip by 18 degrees.
        plate.SetLocalRotation(FromEuler({0, 0, -side * 18}));
        Piece(plate, "Dome", dome, Color::Rgb(0x90A4AE), 0.85f).SetLocalScale({1.05f, 0.7f, 1});
        // Scaled, the rim reaches 0.167 sideways against the dome's 0.158, so it shows as a thin
        // band around the dome's foot.
        Piece(plate, "Rim", rim, Color::Rgb(0xFFB300), 0.8f, {0, -0.03f, 0})
            .SetLocalScale({1.08f, 0.25f, 1.04f});
        for (const float z : {-0.06f, 0.06f}) {
            Entity& piece =
                Piece(plate, "Spike", spike, Color::Rgb(0xECEFF1), 0.9f, {side * 0.03f, 0.08f, z});
            // This adds to the plate's own turn about the same axis, so the spikes lean outwards
            // by 38 degrees in all.
            piece.SetLocalRotation(FromEuler({0, 0, -side * 20}));
        }
    }
    return plates;
}

Entity& GemBackpack(Entity& chest)
{
    Entity& pack = chest.AddChild("GemBackpack");
    // Flattened to 0.62, the bag is about 0.105 deep either side of z -0.3, so its front stays
    // near -0.195, behind the back. The cape hangs in the same space, which works as long as one
    // pendant is worn at a time.
    Piece(pack, "Bag", std::make_shared<Mesh>(MeshShapes::Capsule(0.17f, 0.46f, 14, 4)), Color::Rgb(0xA1642F),
          0.2f, {0, -0.08f, -0.3f})
        .SetLocalScale({1.15f, 1, 0.62f});
    Piece(pack, "Flap", Ball(0.19f), Color::Rgb(0x7B4420), 0.2f, {0, 0.06f, -0.3f})
        .SetLocalScale({1, 0.35f, 0.65f});
    struct Gem {
        Vec3 at;
        float size;
        Color color;
    };
    // Octahedra standing out of the open top.
    for (const auto& [at, size, color] : {Gem{{-0.09f, 0.15f, -0.3f}, 0.085f, Color::Rgb(0x29B6F6)},
                                          Gem{{0.03f, 0.2f, -0.31f}, 0.1f, Color::Rgb(0xFF4081)},
                                          Gem{{0.12f, 0.13f, -0.29f}, 0.075f, Color::Rgb(0x66BB6A)}}) {
        Entity& gem = Piece(pack, "Gem", Ball(size, 4, 2), color, 0.95f, at);
        // The stretch acts along the gem's own y before the turn, so the gem of size 0.1 reaches
        // 0.135 from its centre to each tip.
        gem.SetLocalScale({1, 1.35f, 1});
        gem.SetLocalRotation(FromEuler({0, 45, 12}));
    }
    return pack;
}

} // namespace

std::vector<Entity*> BuildHeroPendants(Entity& chest)
{
    // The order is what an index into the list means: 0 the cape, 1 the shoulder plates, 2 the
    // backpack. The pointers are valid as long as the chest keeps these children.
    std::vector<Entity*> pendants{&Cape(chest), &ShoulderPlates(chest), &GemBackpack(chest)};
    for (Entity* pendant : pendants)
        pendant->SetActive(false);
    return pendants;
}

} // namespace Game::Views::Gameplay

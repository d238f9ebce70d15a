/*
 * Builds four costume pieces from generated meshes under two skeleton nodes and hands them back
 * hidden. Piece hangs one rendered mesh under a parent, while Paint and ShellPaint make the
 * materials. Each costume has a group entity of its own, and the caller tells the groups apart by
 * their place in the returned vector, so that order is part of the contract.
 */
#include "game/world/eggs/egg_pendants.h"

#include "engine/math/vectors.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "game/world/eggs/egg_meshes.h"

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

// Makes a new material on each call; pieces that should share one must be handed the same pointer.
std::shared_ptr<Material> Paint(Color color, float glossiness)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    material->SetColor("_RimColor", Colors::White.WithAlpha(0.5f));
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

Entity& Piece(Entity& parent, const char* name, std::shared_ptr<Mesh> mesh,
              std::shared_ptr<Material> material, Vec3 at, Vec3 angles = {}, Vec3 scale = Vec3(1))
{
    Entity& piece = parent.AddChild(name, at);
    piece.SetLocalRotation(FromEuler(angles));
    piece.SetLocalScale(scale);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    renderer.receivesShadows = false;
    return piece;
}

/// Cream shell with orange speckles, as the sunny egg's.
std::shared_ptr<Material> ShellPaint()
{
    auto shell = std::make_shared<Material>("shell");
    shell->SetColor("_Color", Color::Rgb(0xFFF8E1));
    shell->SetColor("_SpotColor", Color::Rgb(0xFF8F00, 0.9f));
    shell->SetColor("_FleckColor", Color::Rgb(0xFFE082, 0.8f));
    shell->SetColor("_BandColor", Colors::White.WithAlpha(0));
    shell->SetColor("_RimColor", Colors::White.WithAlpha(0.6f));
    shell->SetFloat("_SpotsPerMetre", 22);
    shell->SetFloat("_SpotAmount", 0.5f);
    shell->SetFloat("_SpotSize", 0.3f);
    shell->SetFloat("_Glossiness", 0.8f);
    return shell;
}

} // namespace

std::vector<Entity*> AddEggPendants(Entity& headTop, Entity& chest)
{
    // The head is a ball of 0.25 m below the head-top node; the back of the chest is about 0.17 m
    // behind the chest node. The hero faces +z.
    Entity& cap = headTop.AddChild("ShellCap", {0, -0.1f, 0});
    Piece(cap, "Shell", EggMeshes::CrackedCap(0.235f, 0.19f, 0.06f, 9), ShellPaint(), {});

    Entity& spikes = chest.AddChild("BackSpikes");
    // One cone and one material serve all four spikes, so recolouring the material recolours the
    // whole row.
    const auto spike = EggMeshes::Cone(0.075f, 0.2f);
    const auto orange = Paint(Color::Rgb(0xFF7043), 0.55f);
    struct Spike {
        Vec3 at;
        float size;
    };
    for (const Spike& s : {Spike{{0, 0.16f, -0.14f}, 0.9f}, Spike{{0, 0.0f, -0.17f}, 1.1f},
                           Spike{{0, -0.17f, -0.17f}, 1.0f}, Spike{{0, -0.33f, -0.15f}, 0.75f}})
        // Each points backward and a little up.
        Piece(spikes, "Spike", spike, orange, s.at, {-70, 0, 0}, Vec3(s.size));

    Entity& wings = chest.AddChild("FrostWings");
    const auto feather = std::make_shared<Mesh>(MeshShapes::Sphere(0.5f, 16, 8));
    const Color frost[] = {Color::Rgb(0xFFFFFF), Color::Rgb(0xE1F5FE), Color::Rgb(0xB3E5FC)};
    for (const float side : {-1.0f, 1.0f}) {
        Entity& wing = wings.AddChild(side < 0 ? "Left" : "Right", {side * 0.09f, 0.04f, -0.17f});
        // Yaw and roll change sign with the side, which makes the wings mirror images: -28 and -18
        // degrees on the left, 28 and 18 on the right.
        wing.SetLocalRotation(FromEuler({0, side * 28, side * 18}));
        // Three feathers, longest at the top, fanning out and down from the shoulder blade.
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            // From i = 0 to 2 the length goes 0.42, 0.36, 0.30, the height 0.08, -0.02, -0.12 and
            // the roll 12, -4, -20 degrees. The colour is read from frost[i], so more feathers
            // need more colours there.
            Piece(wing, "Feather", feather, Paint(frost[i], 0.7f),
                  {side * (0.2f + 0.02f * f), 0.08f - 0.1f * f, 0}, {0, 0, side * (12 - 16 * f)},
                  {0.42f - 0.06f * f, 0.13f, 0.05f});
        }
    }

    Entity& horns = headTop.AddChild("Horns", {0, -0.09f, 0.03f});
    const auto horn = EggMeshes::Cone(0.06f, 0.2f);
    const auto gold = Paint(Color::Rgb(0xFFC107), 0.85f);
    // A cone points along its own +y, so a roll of -28 degrees tips the right horn toward +x and
    // the opposite roll tips the left one toward -x: both lean outward.
    for (const float side : {-1.0f, 1.0f})
        Piece(horns, side < 0 ? "Left" : "Right", horn, gold, {side * 0.13f, 0, 0}, {-10, 0, -side * 28});

    // The order must match the numbering in the header.
    std::vector<Entity*> pendants = {&cap, &spikes, &wings, &horns};
    // Only the groups are switched off; the pieces inside stay active, so activating a group
    // brings back its whole costume.
    for (Entity* pendant : pendants)
        pendant->SetActive(false);
    return pendants;
}

} // namespace Game::Views::Gameplay

#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "scenes/templates/level_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;
using Game::Configs::WallSettings;

namespace GameScenes {
namespace {

/// The hero is noticed this far before a wall: time for the camera to step back and show it whole.
constexpr float EnterTriggerDistance = 7;
/// A brick's shape inside its slot: a thin seam stays between neighbours.
constexpr Vec3 BrickFill{0.95f, 0.92f, 1};
/// The bevel around a brick's front and back faces, a share of its height.
constexpr float Bevel = 0.18f;

/// One shiny paint for every brick and every whole wall, so that bricks draw together; the whole
/// walls carry their bricks' colours in their vertices, the loose bricks in their own "_Color".
std::shared_ptr<Material> BrickPaint()
{
    static std::weak_ptr<Material> shared;
    if (auto paint = shared.lock())
        return paint;
    auto paint = std::make_shared<Material>("lit");
    paint->SetColor("_RimColor", Colors::White.WithAlpha(0.55f));
    paint->SetFloat("_Glossiness", 0.6f);
    shared = paint;
    return paint;
}

} // namespace

std::shared_ptr<Mesh> BrickMesh(const WallSettings& settings)
{
    // A toy brick: a box with bevelled edges all round its front and back, standing on its origin.
    const Vec3 size = settings.BrickSize * BrickFill;
    const float bevel = size.y * Bevel;
    const Vec3 half = size * 0.5f;
    MeshBuilder builder;
    const Mesh core = MeshShapes::Box({size.x - 2 * bevel, size.y - 2 * bevel, size.z});
    const Mesh wide = MeshShapes::Box({size.x, size.y - 2 * bevel, size.z - 2 * bevel});
    const Mesh tall = MeshShapes::Box({size.x - 2 * bevel, size.y, size.z - 2 * bevel});
    const Vec3 centre(0, half.y, 0);
    builder.Append(core, centre, Colors::White);
    builder.Append(wide, centre, Colors::White);
    builder.Append(tall, centre, Colors::White);
    // The slanted strips between the three boxes' faces on the twelve edges, and the corners.
    const auto strip = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
        const uint32_t i = builder.Add(a + centre, normal), j = builder.Add(b + centre, normal),
                       k = builder.Add(c + centre, normal), l = builder.Add(d + centre, normal);
        builder.Quad(i, j, k, l, normal);
    };
    for (const float sz : {-1.0f, 1.0f}) {
        const float face = sz * half.z, inner = sz * (half.z - bevel);
        for (const float sx : {-1.0f, 1.0f}) {
            const Vec3 n = glm::normalize(Vec3(sx, 0, sz));
            strip({sx * half.x, -half.y + bevel, inner}, {sx * half.x, half.y - bevel, inner},
                  {sx * (half.x - bevel), half.y - bevel, face},
                  {sx * (half.x - bevel), -half.y + bevel, face}, n);
        }
        for (const float sy : {-1.0f, 1.0f}) {
            const Vec3 n = glm::normalize(Vec3(0, sy, sz));
            strip({-half.x + bevel, sy * half.y, inner}, {half.x - bevel, sy * half.y, inner},
                  {half.x - bevel, sy * (half.y - bevel), face},
                  {-half.x + bevel, sy * (half.y - bevel), face}, n);
        }
    }
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            const Vec3 n = glm::normalize(Vec3(sx, sy, 0));
            const float x = sx * half.x, y = sy * half.y, ix = sx * (half.x - bevel),
                        iy = sy * (half.y - bevel);
            strip({x, iy, -half.z + bevel}, {x, iy, half.z - bevel}, {ix, y, half.z - bevel},
                  {ix, y, -half.z + bevel}, n);
            for (const float sz : {-1.0f, 1.0f}) {
                const float z = sz * half.z, iz = sz * (half.z - bevel);
                const Vec3 corner = glm::normalize(Vec3(sx, sy, sz));
                builder.Triangle(builder.Add(Vec3(x, iy, iz) + centre, corner),
                                 builder.Add(Vec3(ix, y, iz) + centre, corner),
                                 builder.Add(Vec3(ix, iy, z) + centre, corner), corner);
            }
        }
    return std::make_shared<Mesh>(builder.Make("Brick"));
}

ObjectTemplate<BrickView> BrickTemplate(const WallSettings& settings)
{
    return {"Brick", [size = settings.BrickSize, mesh = settings.BrickMesh](Entity& brick) -> BrickView& {
                auto& body = brick.Add<RigidBody>();
                body.SetUseGravity(false);
                brick.Add<BoxCollider>(size * Vec3(0.97f, 1, 0.97f), Vec3(0, size.y * 0.5f, 0));
                auto& renderer = brick.Add<MeshRenderer>();
                renderer.mesh = mesh;
                renderer.materials = {BrickPaint()};
                return brick.Add<BrickView>({.Rigidbody = body, .MeshRenderer = renderer});
            }};
}

ObjectTemplate<WallView> WallTemplate(const WallSettings& settings)
{
    const float width = settings.BrickSize.x * static_cast<float>(settings.WallCols);
    return {"Wall", [width](Entity& wall) -> WallView& {
                auto& collider = wall.Add<BoxCollider>();
                collider.SetTrigger(true);
                auto& renderer = wall.Add<MeshRenderer>();
                renderer.materials = {BrickPaint()};
                Entity& effects = wall.AddChild("Effects", {0, 1.2f, -0.4f});
                auto& chips = effects.AddChild("Chips").Add<ParticleSystem>();
                chips.Use("wall_chips");
                auto& dust = effects.AddChild("Dust").Add<ParticleSystem>();
                dust.Use("wall_dust");
                Entity& enter = wall.AddChild("EnterTrigger", {0, 0, -EnterTriggerDistance});
                enter.Add<BoxCollider>(Vec3(width + 2, 8, 1), Vec3(0, 4, 0)).SetTrigger(true);
                auto& trigger = enter.Add<Game::Components::Buttons::TriggerComponent>();
                return wall.Add<WallView>({._collider = collider,
                                           ._meshRenderer = renderer,
                                           ._effects = {&chips, &dust},
                                           ._enterTrigger = trigger});
            }};
}

} // namespace GameScenes

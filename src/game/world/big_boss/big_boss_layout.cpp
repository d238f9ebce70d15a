#include "game/world/big_boss/big_boss_layout.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/animation/skinned_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "game/world/hats/hat_shapes.h"

#include <cmath>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

std::shared_ptr<Material> Paint(Color color, const char* shader = "lit")
{
    auto material = std::make_shared<Material>(shader);
    material->SetColor("_Color", color);
    return material;
}

ParticleSystem& AddEffect(Entity& parent, const char* name, const char* preset, Vec3 at = {})
{
    auto& effect = parent.AddChild(name, at).Add<ParticleSystem>();
    effect.Use(preset);
    return effect;
}

void AddMesh(Entity& entity, Mesh mesh, std::shared_ptr<Material> material)
{
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.materials = {std::move(material)};
}

/// A flat ring on the ground between two radii, a little above it.
Mesh RingMesh(float inner, float outer)
{
    constexpr int Segments = 48;
    MeshBuilder builder;
    for (int s = 0; s < Segments; ++s) {
        const float a0 = 2 * Pi * static_cast<float>(s) / Segments;
        const float a1 = 2 * Pi * static_cast<float>(s + 1) / Segments;
        const auto at = [](float r, float a) { return Vec3(r * std::cos(a), 0, r * std::sin(a)); };
        builder.Quad(builder.Add(at(inner, a0), {0, 1, 0}), builder.Add(at(outer, a0), {0, 1, 0}),
                     builder.Add(at(outer, a1), {0, 1, 0}), builder.Add(at(inner, a1), {0, 1, 0}), {0, 1, 0});
    }
    return builder.Make("TargetRing");
}

/// Four chevrons around the centre, each pointing in at it; `radius` to their tips.
Mesh ArrowsMesh(float radius, float size)
{
    MeshBuilder builder;
    for (int k = 0; k < 4; ++k) {
        const float a = Pi / 4 + Pi / 2 * static_cast<float>(k);
        const Vec3 out(std::cos(a), 0, std::sin(a));
        const Vec3 side(-out.z, 0, out.x);
        const Vec3 tip = out * radius;
        const Vec3 back = out * (radius + size);
        const uint32_t t = builder.Add(tip, {0, 1, 0});
        const uint32_t l = builder.Add(back + side * size * 0.8f, {0, 1, 0});
        const uint32_t m = builder.Add(out * (radius + size * 0.55f), {0, 1, 0});
        const uint32_t r = builder.Add(back - side * size * 0.8f, {0, 1, 0});
        builder.Triangle(t, l, m, {0, 1, 0});
        builder.Triangle(t, m, r, {0, 1, 0});
    }
    return builder.Make("TargetArrows");
}

} // namespace

BigBossView& BuildBigBoss(Entity& boss)
{
    boss.SetLocalRotation(FromEuler({0, 180, 0}));
    auto& skeleton = boss.Add<SkinnedModel>(Resources::Load<Model>("stickman_bigboss"), "Detailed");
    auto& renderer = boss.Add<SkinnedRenderer>();
    // The head, then the body: a deep purple giant, apart at a glance from the crimson boss.
    renderer.materials = {Paint(Color::Rgb(0x4B1D7A)), Paint(Color::Rgb(0x8A3FD9))};
    renderer.shadowMesh = "Low";
    renderer.receivesShadows = false;
    // A big boss reaches out with its fists: room before it is culled.
    renderer.boundsMargin = 1.5f;
    auto& player = boss.Add<AnimationPlayer>();
    // In front of the boss, across the whole arena: the hero meets it before it reaches its place.
    auto& trigger = boss.Add<BoxCollider>(Vec3(14, 2, 1.2f), Vec3(0, 1, 3));
    trigger.SetTrigger(true);

    Entity& headTop = *skeleton.Node("HeadTop");
    // Sunk a little into the round head, so that the brim rests on it.
    Entity& skin = headTop.AddChild("Hat", {0, -0.05f, 0});
    // Round the hat, clear of the widest brim, so that every hat leaves them in sight.
    Entity& stars = headTop.AddChild("Stars", {0, 0.22f, 0});
    const auto starMesh = Mesh(StarMesh(0.1f, 0.03f));
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 5;
        Entity& star =
            stars.AddChild("Star", {0.5f * std::cos(a), 0.05f * std::sin(3 * a), 0.5f * std::sin(a)});
        star.SetLocalRotation(FromEuler({0, -Degrees(a) + 90, 0}));
        AddMesh(star, starMesh, Paint(Color::Rgb(0xFFD21F), "unlit"));
    }

    Entity& fx = boss.AddChild("Effects");
    std::vector<ParticleSystem*> confetti{&AddEffect(fx, "ConfettiLeft", "confetti", {-1.2f, 0.5f, 0}),
                                          &AddEffect(fx, "ConfettiRight", "confetti", {1.2f, 0.5f, 0}),
                                          &AddEffect(fx, "Fireworks", "fireworks", {0, 3, 0})};
    return boss.Add<BigBossView>(
        BigBossViewParts{._starsTransform = stars,
                         ._skinTransform = skin,
                         ._starsShowTime = 0.3f,
                         ._starsRotationSpeed = 160,
                         ._rageFx = AddEffect(fx, "Rage", "rage_wind", {0, 1, 0}),
                         ._punchFx = AddEffect(fx, "Punch", "punch", {0, 0.3f, 2}),
                         ._beatenFx = AddEffect(fx, "Beaten", "damage", {0, 1.6f, 0}),
                         ._fatalityFx = AddEffect(fx, "Fatality", "fatality", {0, 1.5f, 0.4f}),
                         ._fallingFx = AddEffect(fx, "Falling", "fall_dust", {0, 0.1f, -1}),
                         ._confettiFx = std::move(confetti)},
        AnimatedCharacterParts{player});
}

BigBossTargetView& BuildBigBossTarget(Entity& target, float distance)
{
    constexpr float ArrowsScale = 0.15f;
    Entity& ring = target.AddChild("Ring", {0, 0.06f, distance});
    AddMesh(ring, RingMesh(1.05f, 1.35f), Paint(Color::Rgb(0xFF2E3B), "unlit"));
    Entity& arrows = ring.AddChild("Arrows", {0, 0.01f, 0});
    arrows.SetLocalScale(Vec3(ArrowsScale));
    // Authored for the arrows' own scale: their tips just inside the ring.
    AddMesh(arrows, ArrowsMesh(0.45f / ArrowsScale, 0.4f / ArrowsScale),
            Paint(Color::Rgb(0xFFFFFF), "unlit"));
    return target.Add<BigBossTargetView>(BigBossTargetViewParts{._transform = ring,
                                                                ._arrowsTransform = arrows,
                                                                ._showTime = 0.4f,
                                                                ._rotationSpeed = 50,
                                                                ._pulseSpeed = 7,
                                                                ._pulseAmplitude = 0.035f,
                                                                ._arrowsScale = ArrowsScale});
}

} // namespace Game::Views::Gameplay

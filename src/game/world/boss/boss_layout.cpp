#include "game/world/boss/boss_layout.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "game/world/hats/boss_skin_view.h"
#include "game/world/hero/crown_mesh.h"

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

/// The round heads of the two stickmen, in metres at scale 1.
constexpr float BossHeadRadius = 0.19f;
constexpr float HeroHeadRadius = 0.25f;

std::shared_ptr<Material> Paint(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    return material;
}

ParticleSystem& AddEffect(Entity& parent, const char* name, const char* preset, Vec3 at = {})
{
    auto& effect = parent.AddChild(name, at).Add<ParticleSystem>();
    effect.Use(preset);
    return effect;
}

} // namespace

BossView& BuildBoss(Entity& boss)
{
    // It faces the hero, who comes along +z.
    boss.SetLocalRotation(FromEuler({0, 180, 0}));
    boss.Add<SkinnedModel>(Resources::Load<Model>("stickman_boss"), "Detailed");
    auto& renderer = boss.Add<SkinnedRenderer>();
    // The head, then the body: crimson, apart at a glance from the green hero.
    renderer.materials = {Paint(Color::Rgb(0x8E1B2C)), Paint(Color::Rgb(0xE53935))};
    renderer.shadowMesh = "Low";
    renderer.receivesShadows = false;
    auto& player = boss.Add<AnimationPlayer>();
    // Across the whole arena: a hero that comes in at the road's edge still meets the boss.
    auto& trigger = boss.Add<BoxCollider>(Vec3(12, 3.2f, 2.2f), Vec3(0, 1.6f, 0));
    trigger.SetTrigger(true);

    Entity& pelvis = *boss.FindDescendant("Pelvis");
    Entity& head = *boss.FindDescendant("Head");
    // A place for a hat on the top of the smaller head, sized so that the hero's hats fit it; the boss's
    // crown stands there, hidden.
    Entity& skin = boss.FindDescendant("HeadTop")->AddChild("Skin", {0, 0.01f, 0});
    skin.SetLocalScale(Vec3(BossHeadRadius / HeroHeadRadius));
    Entity& crown = skin.AddChild("Crown", {0, -0.06f, 0});
    crown.SetLocalScale(Vec3(0.01f));
    auto& crownRenderer = crown.Add<MeshRenderer>();
    crownRenderer.mesh = std::make_shared<Mesh>(MakeCrownMesh());
    crownRenderer.materials = {Paint(Colors::White)};
    crownRenderer.materials[0]->SetFloat("_Glossiness", 0.8f);
    crown.SetActive(false);
    skin.Add<BossSkinView>(BossSkinViewParts{crown});
    Entity& finish = boss.AddChild("FinishEffects");
    AddEffect(finish, "Fireworks", "fireworks", {0, 4, 0});
    AddEffect(finish, "Confetti", "confetti", {0, 2, 0});
    return boss.Add<BossView>(BossViewParts{AddEffect(boss, "Smoke", "boss_smoke"),
                                            AddEffect(pelvis, "Wind", "boss_wind"), renderer, trigger, pelvis,
                                            head, finish},
                              CharacterBaseViewParts{AddEffect(boss, "Punch", "punch", {0, 1.9f, 0.9f}),
                                                     AddEffect(boss, "Damage", "damage", {0, 2.1f, 0}),
                                                     AddEffect(boss, "Fatality", "fatality", {0, 1.9f, 1})},
                              AnimatedCharacterParts{player});
}

} // namespace Game::Views::Gameplay

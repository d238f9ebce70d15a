/*
 * One call builds two trees below the level: the hero, with everything that hangs on its skeleton,
 * and the flying crown beside it, which is therefore placed in the level's space and doesn't
 * inherit the hero's turns. Entities and components come first, because the views take references
 * to them when they are added. The caller gets references to the views and passes them on to the
 * controllers.
 */
#include "game/world/hero/hero_layout.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/model/model.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "game/world/hero/crown_mesh.h"
#include "game/world/hero/hero_pendants.h"

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

constexpr Color StartColor = Color::Rgb(0x00BE1A);
/// How far the crown sinks into the round head, in the crown's centimetres.
constexpr float CrownSink = 6;

ParticleSystem& Effect(Entity& parent, const char* name, const char* preset, Vec3 at = {},
                       std::optional<Color> tint = std::nullopt)
{
    auto& effect = parent.AddChild(name, at).Add<ParticleSystem>();
    effect.Use(preset, tint);
    return effect;
}

std::shared_ptr<Material> BodyMaterial()
{
    auto body = std::make_shared<Material>("lit");
    body->SetColor("_Color", StartColor);
    body->SetColor("_RimColor", Colors::White.WithAlpha(0.45f));
    body->SetFloat("_Glossiness", 0.35f);
    body->SetFloat("_Clamp", 0);
    body->SetFloat("_RimIntensity", 0);
    return body;
}

void AddCrownRenderer(Entity& crown)
{
    // The mesh is built on the first call and shared by each crown after that, while the gold
    // material is new for each one.
    static const auto mesh = std::make_shared<Mesh>(MakeCrownMesh());
    auto gold = std::make_shared<Material>("lit");
    gold->SetColor("_RimColor", Color::Rgb(0xFFF3B0, 0.7f));
    gold->SetFloat("_Glossiness", 0.8f);
    auto& renderer = crown.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {gold};
    renderer.receivesShadows = false;
}

} // namespace

HeroObjects BuildHero(Entity& level, const Configs::ColorSettings& colors)
{
    const auto model = Resources::Load<Model>("stickman_hero");
    Entity& hero = level.AddChild("Hero");
    hero.SetTag("Hero");
    auto& body = hero.Add<RigidBody>();
    // A kinematic body goes where code puts it, while forces and collisions don't push it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // A height of 1.95 about a centre at 0.98 reaches from 0.005 to 1.955, so the capsule stands
    // on the hero's origin.
    hero.Add<CapsuleCollider>(0.32f, 1.95f, 1, Vec3(0, 0.98f, 0));

    auto& skeleton = hero.Add<SkinnedModel>(model, "Detailed");
    auto& renderer = hero.Add<SkinnedRenderer>();
    renderer.shadowMesh = "Low";
    renderer.receivesShadows = false;
    auto& player = hero.Add<AnimationPlayer>();

    // The model must have the nodes HeadTop and Chest, as both pointers are dereferenced straight
    // away.
    Entity& head = *skeleton.Node("HeadTop");
    // The anchor marks the head top itself, 0.06 above the sunken crown, and goes to the view as
    // _crownTransform.
    Entity& anchor = head.AddChild("CrownAnchor");
    Entity& crown = head.AddChild("Crown", {0, -CrownSink * 0.01f, 0});
    // This brings the crown's centimetres to the level's units and equals the crown controller's
    // ShownScale.
    crown.SetLocalScale(Vec3(0.01f));
    AddCrownRenderer(crown);
    auto& crownView = crown.Add<HeroCrownView>();
    auto& skin = head.AddChild("Skin").Add<SkinView>();

    const Color mobColors[] = {colors.MobColorA, colors.MobColorB, colors.MobColorC};
    Entity& effects = hero.AddChild("Effects");
    std::array<ParticleSystem*, 3> changeColor{};
    std::array<ParticleSystem*, 3> collect{};
    // Index i means the same mob colour in both arrays, in the order A, B, C, so that order must
    // stay in step with whatever picks an effect by colour.
    for (size_t i = 0; i < 3; ++i) {
        changeColor[i] = &Effect(effects, "ChangeColor", "color_change", {0, 1, 0}, mobColors[i]);
        collect[i] = &Effect(effects, "Collect", "collect", {0, 1, 0.3f}, mobColors[i]);
    }
    // _skinDefaultMat and _skinMat begin as one and the same material, so a colour set through
    // either shows in both until one is replaced.
    const auto material = BodyMaterial();
    HeroView& view = hero.Add<HeroView>(
        HeroViewParts{._rigidbody = body,
                      ._renderer = renderer,
                      ._crown = crown,
                      ._crownTransform = anchor,
                      ._upgradeFx = Effect(effects, "Upgrade", "upgrade_flash", {0, 0.9f, 0}),
                      ._lavaFx = Effect(effects, "Lava", "lava_bubbles"),
                      ._changeColorEffects = changeColor,
                      ._collectEffects = collect,
                      ._pendants = BuildHeroPendants(*skeleton.Node("Chest")),
                      ._skinDefaultMat = material,
                      ._skinMat = material},
        CharacterBaseViewParts{Effect(effects, "Punch", "punch", {0, 1.4f, 0.6f}),
                               Effect(effects, "Damage", "damage", {0, 1, 0}),
                               Effect(effects, "Fatality", "fatality", {0, 1.4f, 0.6f})},
        AnimatedCharacterParts{player});

    // Over a hat: a crown that spins about its own z, which points up.
    Entity& flying = level.AddChild("FlyingCrown");
    flying.SetLocalRotation(LookRotation(Axis::Y, -Axis::Z));
    Entity& size = flying.AddChild("Size");
    Entity& floating = size.AddChild("Crown");
    // This undoes the outer turn: the crown's y goes to the outer z, which is the level's y. The
    // crown stands upright, yet a spin about the outer z turns it like a top.
    floating.SetLocalRotation(LookRotation(-Axis::Y, Axis::Z));
    // With the outer entity shown at 0.01 and the inner one at ten times the flying crown's scale, the
    // crown comes out at that scale of the head crown.
    floating.SetLocalScale(Vec3(0.1f));
    AddCrownRenderer(floating);
    // The hide effect hangs on the outer entity beside Size, so resizing the crown doesn't resize
    // the confetti.
    auto& flyingView = flying.Add<FlyingCrownView>(FlyingCrownViewParts{
        ._transform = size, ._crown = floating, ._hideFX = Effect(flying, "Hide", "confetti")});
    // The head crown is left active here; the crown controller's Reset switches both off when the
    // level has loaded.
    flying.SetActive(false);
    return {view, crownView, flyingView, skin};
}

} // namespace Game::Views::Gameplay

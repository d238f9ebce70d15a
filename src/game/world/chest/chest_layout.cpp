/*
 * Builds the gem-rush chest in code: meshes and materials, three animation clips with the graph
 * that switches them, the trigger box and the particle effects. BuildChest calls BuildChestModel
 * for the shape, adds the rest and hands the animator and effects to a ChestView. The clips name
 * their targets "Body" and "Lid", so a rename in the model must be made in ChestGraph too.
 */
#include "game/world/chest/chest_layout.h"

#include "engine/model/animation_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

/// The chest's size in metres: width, height of the box under the lid, depth.
constexpr Vec3 BoxSize{2.4f, 1.1f, 1.6f};
constexpr float LidHeight = 0.28f;
constexpr float DomeHeight = 0.42f;
constexpr float BandWidth = 0.22f;
/// The chest stands this much larger than its drawn size: the hero at the chest is a big one.
constexpr float ChestScale = 1.5f;

// Makes a new material on each call, so a later change, such as the gold's _Clamp, touches just
// the parts given that material.
std::shared_ptr<Material> Paint(Color color, float glossiness)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    material->SetColor("_RimColor", Colors::White.WithAlpha(0.35f));
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

MeshRenderer& AddPart(Entity& parent, const char* name, Mesh mesh, Vec3 at,
                      const std::shared_ptr<Material>& material)
{
    auto& renderer = parent.AddChild(name, at).Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.materials = {material};
    return renderer;
}

/// A capsule lying along x, squashed to a low dome: the lid's rounded top.
Mesh Dome()
{
    Mesh dome = MeshShapes::Capsule(BoxSize.z * 0.5f, BoxSize.x + 0.1f, 20, 6);
    // The turn comes first and lays the capsule's length along x; the scale then flattens its
    // height by 0.42 / 0.8 = 0.525. Scaled before the turn, it would lose length instead.
    dome.Transform(glm::scale(Mat4(1), Vec3(1, DomeHeight / (BoxSize.z * 0.5f), 1)) *
                   PoseMatrix({}, FromEuler({0, 0, 90}), Vec3(1)));
    return dome;
}

ParticleSystem& AddEffect(Entity& parent, const char* name, const char* preset, Vec3 at,
                          bool isUpwards = false)
{
    Entity& entity = parent.AddChild(name, at);
    // The bursts' cones open along +z; these throw upwards.
    if (isUpwards)
        entity.SetLocalRotation(FromEuler({-90, 0, 0}));
    auto& effect = entity.Add<ParticleSystem>();
    effect.Use(preset);
    return effect;
}

// A positive turn lifts the lid's front, which points toward −z from the hinge: 90 stands it
// upright, 112 leaves it leaning back.
Quat TurnX(float degrees)
{
    return FromEuler({degrees, 0, 0});
}

Quat TurnZ(float degrees)
{
    return FromEuler({0, 0, degrees});
}

} // namespace

// Only the opening and the resetting trigger are the caller's choice; a punch is "ChestDamage" in
// every graph made here.
std::shared_ptr<AnimatorGraph> ChestGraph(const std::string& openTrigger, const std::string& resetTrigger)
{
    // A single key at time 0 holds the rest pose, so coming back from Open also undoes the turned
    // lid.
    auto closed = std::make_shared<AnimationClip>();
    closed->name = "Closed";
    closed->tracks = {{.target = "Body",
                       .rotationTimes = {0},
                       .rotations = {Quat(1, 0, 0, 0)},
                       .scaleTimes = {0},
                       .scales = {Vec3(1)}},
                      {.target = "Lid", .rotationTimes = {0}, .rotations = {Quat(1, 0, 0, 0)}}};
    closed->Finish();

    // A punch: the box squashes, wobbles and its lid jumps.
    auto damage = std::make_shared<AnimationClip>();
    damage->name = "Damage";
    damage->tracks = {
        {.target = "Body",
         .rotationTimes = {0, 0.07f, 0.16f, 0.3f},
         .rotations = {TurnZ(0), TurnZ(6), TurnZ(-4), TurnZ(0)},
         .scaleTimes = {0, 0.06f, 0.16f, 0.3f},
         .scales = {Vec3(1), Vec3(1.12f, 0.84f, 1.12f), Vec3(0.95f, 1.08f, 0.95f), Vec3(1)}},
        {.target = "Lid", .rotationTimes = {0, 0.07f, 0.22f}, .rotations = {TurnX(0), TurnX(16), TurnX(0)}}};
    damage->Finish();

    // The kick: the box squashes and the lid flies back past upright, settling open.
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->tracks = {{.target = "Body",
                     .rotationTimes = {0},
                     .rotations = {Quat(1, 0, 0, 0)},
                     .scaleTimes = {0, 0.08f, 0.25f, 0.45f},
                     .scales = {Vec3(1), Vec3(1.18f, 0.78f, 1.18f), Vec3(0.94f, 1.12f, 0.94f), Vec3(1)}},
                    {.target = "Lid",
                     .rotationTimes = {0, 0.2f, 0.34f, 0.5f},
                     .rotations = {TurnX(0), TurnX(128), TurnX(100), TurnX(112)}}};
    open->Finish();

    auto graph = std::make_shared<AnimatorGraph>();
    graph->states = {{.name = "Closed", .clip = closed},
                     {.name = "Damage", .clip = damage, .next = "Closed", .nextFadeDuration = 0.05f},
                     {.name = "Open", .clip = open}};
    // Damage leads to itself so that a quick second punch restarts the shake. Open is no source
    // for it, so a punch leaves an open lid alone. The last two transitions name no source, and
    // the reset has no fade, so the lid shuts at once.
    graph->transitions = {{.from = "Closed", .trigger = "ChestDamage", .to = "Damage", .fadeDuration = 0.03f},
                          {.from = "Damage", .trigger = "ChestDamage", .to = "Damage", .fadeDuration = 0.03f},
                          {.trigger = openTrigger, .to = "Open", .fadeDuration = 0.03f},
                          {.trigger = resetTrigger, .to = "Closed", .fadeDuration = 0}};
    return graph;
}

ChestModelParts BuildChestModel(Entity& chest, float scale)
{
    const auto wood = Paint(Color::Rgb(0xC8662B), 0.25f);
    const auto darkWood = Paint(Color::Rgb(0x8A3F1C), 0.2f);
    const auto gold = Paint(Color::Rgb(0xFFC93C), 0.85f);
    const auto treasure = Paint(Color::Rgb(0xFFE066), 1);
    treasure->SetFloat("_Clamp", 0.6f);

    Entity& body = chest.AddChild("Body");
    // The clips write Body's scale, ending at 1, so the model's size sits on a child; set on Body
    // it would be overwritten.
    body.SetLocalScale(Vec3(1));
    Entity& model = body.AddChild("Model");
    model.SetLocalScale(Vec3(scale));
    AddPart(model, "Base", MeshShapes::Box(BoxSize), {0, BoxSize.y * 0.5f, 0}, wood);
    // Foot, rim and bands stand out from the box's front by different amounts, 0.06, 0.04 and
    // 0.03, so their faces do not share a plane and flicker.
    AddPart(model, "Foot", MeshShapes::Box({BoxSize.x + 0.12f, 0.16f, BoxSize.z + 0.12f}), {0, 0.08f, 0},
            darkWood);
    AddPart(model, "Rim", MeshShapes::Box({BoxSize.x + 0.08f, 0.14f, BoxSize.z + 0.08f}),
            {0, BoxSize.y - 0.07f, 0}, gold);
    for (float x : {-0.72f, 0.72f})
        AddPart(model, "Band", MeshShapes::Box({BandWidth, BoxSize.y, BoxSize.z + 0.06f}),
                {x, BoxSize.y * 0.5f, 0}, gold);
    // The lock's back touches the box's front face: its centre is at z −0.86 and its half depth
    // 0.06, so it spans −0.92 to −0.8.
    AddPart(model, "Lock", MeshShapes::Box({0.36f, 0.44f, 0.12f}),
            {0, BoxSize.y - 0.2f, -BoxSize.z * 0.5f - 0.06f}, gold);
    Entity& inside =
        AddPart(model, "Gold", MeshShapes::Sphere(1, 20, 10), {0, BoxSize.y - 0.05f, 0}, treasure)
            .GetEntity();
    inside.SetLocalScale({BoxSize.x * 0.45f, 0.22f, BoxSize.z * 0.42f});

    // Hinged along the box's back top edge.
    Entity& lid = model.AddChild("Lid", {0, BoxSize.y, BoxSize.z * 0.5f});
    // Undoes the hinge's offset, so the lid's parts are placed as if centred over the box while
    // they turn about its back edge.
    Entity& lidShape = lid.AddChild("Shape", {0, 0, -BoxSize.z * 0.5f});
    AddPart(lidShape, "Board", MeshShapes::Box({BoxSize.x + 0.1f, LidHeight, BoxSize.z + 0.1f}),
            {0, LidHeight * 0.5f, 0}, wood);
    AddPart(lidShape, "Dome", Dome(), {0, LidHeight, 0}, wood);
    for (float x : {-0.72f, 0.72f})
        AddPart(lidShape, "Band", MeshShapes::Box({BandWidth, LidHeight + 0.04f, BoxSize.z + 0.16f}),
                {x, LidHeight * 0.5f, 0}, gold);
    // Reaches z −0.95, just in front of the lock's −0.92, and hangs down over the lock's top.
    AddPart(lidShape, "Clasp", MeshShapes::Box({0.3f, 0.3f, 0.1f}),
            {0, LidHeight * 0.3f, -BoxSize.z * 0.5f - 0.1f}, gold);
    return {.treasure = inside, .top = (BoxSize.y + LidHeight) * scale, .depth = BoxSize.z * scale};
}

ChestView& BuildChest(Entity& chest)
{
    BuildChestModel(chest, ChestScale);

    // Across the whole arena, a little in front of the chest.
    auto& trigger = chest.Add<BoxCollider>(Vec3(12, 3, 1), Vec3(0, 1.5f, -BoxSize.z * ChestScale));
    // Centred at z −1.6 * 1.5 = −2.4, it spans −2.9 to −1.9, ahead of the box's front at −1.2; as
    // a trigger it reports the hero without blocking the way.
    trigger.SetTrigger(true);

    // Comes to (1.1 + 0.28) * 1.5 = 2.07, the dome left out. The effects are children of the
    // chest, not of Body, so the clips do not squash them and their places need the scale worked
    // in.
    const float top = (BoxSize.y + LidHeight) * ChestScale;
    Entity& effects = chest.AddChild("Effects");
    auto& damage =
        AddEffect(effects, "Damage", "chest_damage", {0, top * 0.7f, -BoxSize.z * ChestScale * 0.5f}, true);
    auto& open = AddEffect(effects, "Open", "chest_open", {0, top * 0.8f, 0}, true);
    auto& shine = AddEffect(effects, "Shine", "chest_shine", {0, top * 0.85f, 0});
    std::vector<ParticleSystem*> complete = {&AddEffect(effects, "Fireworks", "fireworks", {0, 6, 1}),
                                             &AddEffect(effects, "Confetti", "confetti", {0, 3.5f, 0}, true)};
    auto& animator = chest.Add<Animator>(ChestGraph("ChestOpen", "Restart"));
    return chest.Add<ChestView>(ChestViewParts{._animator = animator,
                                               ._damageFx = damage,
                                               ._openFx = open,
                                               ._shineFx = shine,
                                               ._completeEffects = complete});
}

} // namespace Game::Views::Gameplay

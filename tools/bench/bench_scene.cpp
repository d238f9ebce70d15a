/*
 * Puts the level together from engine entities in one pass and then lets a caller move along it.
 * Build lays the road and the sea, works out the mob places, turns them into entities under one
 * Crowd component, adds the three characters, the interface, the camera and the sun, and ends with
 * RunTo at 0 to place the hero and the camera. Later calls of RunTo move those two, and
 * Crowd::Update reads the hero's z to choose each still mob's mesh. The crowd's pseudo-random
 * numbers start from a constant seed, so equal options give the same crowd.
 */
#include "bench_scene.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/animation/skinned_renderer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Bench {
namespace {

/// The camera's place behind and above the hero.
constexpr Vec3 CameraOffset{0, 8, -11};

std::shared_ptr<Material> Lit(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    return material;
}

// Takes the mesh and the material by value, so a caller that passes the same pointers again shares
// them between renderers. The returned reference is for settings that differ from one renderer to
// another.
MeshRenderer& AddRenderer(Entity& entity, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
{
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

void BuildRoad(float roadLength)
{
    Entity& level = Entity::Create("Level");
    const auto road = Lit(Color::Rgb(0x6E7BF2));
    const auto border = Lit(Colors::White);
    const auto pillar = Lit(Color::Rgb(0xA7B3FF));
    const auto roadMesh = std::make_shared<Mesh>(MeshShapes::Box({9, 0.6f, 40}));
    const auto borderMesh = std::make_shared<Mesh>(MeshShapes::Box({0.5f, 0.9f, 40}));
    const auto pillarMesh = std::make_shared<Mesh>(MeshShapes::Capsule(0.9f, 14, 10, 2));
    // Pieces are 40 long and centred 20 past z, so a roadLength of 200 gives six of them, from -40
    // to 200. The one that starts at -40 puts road behind the hero's start as well.
    for (float z = -40; z < roadLength; z += 40) {
        Entity& piece = level.AddChild("Road", {0, -0.3f, z + 20});
        AddRenderer(piece, roadMesh, road);
        // Half the road's width plus half the border's, 4.5 + 0.25, sets the borders against the
        // road's edges.
        for (const float side : {-4.75f, 4.75f})
            AddRenderer(piece.AddChild("Border", {side, 0.45f, 0}), borderMesh, border);
        AddRenderer(piece.AddChild("Pillar", {0, -7, 0}), pillarMesh, pillar);
    }

    auto water = std::make_shared<Material>("water");
    water->SetColor("_Color", SeaColor);
    water->SetColor("_RippleColor", Color::Rgb(0x8FE3FF, 0.8f));
    const auto tile = std::make_shared<Mesh>(MeshShapes::Plane({40, 40}));
    Entity& sea = Entity::Create("Sea");
    // Seven tiles across. With a roadLength of 200, z runs from -1 to 7, so the water reaches past
    // the end of the road.
    for (int x = -3; x <= 3; ++x)
        for (int z = -1; z < static_cast<int>(roadLength / 40) + 3; ++z)
            AddRenderer(sea.AddChild("Water", {x * 40.0f, -6, z * 40.0f}), tile, water).castsShadows = false;
}

/// Groups of five across the road, a group every few metres, the colour changing from group to group.
std::vector<MobPlace> PlaceMobs(int count)
{
    std::vector<MobPlace> places;
    for (int i = 0; i < count; ++i) {
        // For i = 7 the group is 1 and the mob is the middle one of its five, so x = 0 + 0.6, z =
        // 6 + 4.5 = 10.5 and the colour is 1. The shift of 0.6 changes sides from group to group,
        // which staggers the rows.
        const int group = i / 5;
        const float x = static_cast<float>(i % 5 - 2) * 1.5f + (group % 2 ? 0.6f : -0.6f);
        places.push_back({group % 3, {x, 0, 6 + static_cast<float>(group) * 4.5f}});
    }
    return places;
}

/// A still of the model's mesh in the first pose of the clip.
std::shared_ptr<Mesh> Still(const Model& model, const std::string& mesh, const AnimationClip& clip)
{
    // The model must have a mesh of this name, as the pointer from FindMesh is dereferenced
    // unchecked.
    return std::make_shared<Mesh>(PosedMesh(*model.FindMesh(mesh), PoseJoints(model, clip, 0), true));
}

Crowd& BuildCrowd(const SceneOptions& options, const std::vector<MobPlace>& places)
{
    const auto model = Resources::Load<Model>("stickman_hero");
    const auto idle = model->FindClip("Idle_Mob");
    const auto bake = [&](const char* mesh) {
        return std::make_shared<const BakedClip>(*model, *model->FindMesh(mesh), *idle,
                                                 options.idleFrameRate);
    };
    // Baked once and shared by every animated mob; only the speed and the time belong to a single
    // player.
    const auto baked = bake("Crowd");
    const auto bakedShadow = bake("Far");
    // One material for the whole crowd: each mob brings its own colour, so all that show the same
    // mesh are drawn together.
    const auto paint = Lit(Colors::White);
    paint->SetColor("_RimColor", Colors::White.WithAlpha(0.5f));

    Entity& root = Entity::Create("Mobs");
    // The same layer for which Build sets the camera's cull distance, so the two must keep using
    // MobLayer.
    root.SetLayer(MobLayer);
    Crowd& crowd = root.Add<Crowd>(options);
    crowd.fine = Still(*model, "Crowd", *idle);
    crowd.coarse = Still(*model, "Far", *idle);
    uint32_t seed = 12345;
    const auto random = [&seed] {
        // The multiplication wraps at 32 bits. The upper 24 bits divided by 2^24 give a value from
        // 0 up to but not including 1, and 24 bits fit a float exactly.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (const MobPlace& place : places) {
        Entity& mob = root.AddChild("Mob", place.position);
        // Turned back towards the hero's start, give or take 15 degrees. Each mob draws this
        // number, and an animated one draws two more, so changing animationCullingDistance also
        // changes the headings of the mobs that follow.
        mob.SetRotation(FromEuler({0, 180 + (random() - 0.5f) * 30, 0}));
        mob.SetLocalScale(Vec3(0.85f));
        auto& renderer = AddRenderer(mob, crowd.coarse, paint);
        // Crowd::Update changes only the drawn mesh, so a still mob's shadow stays coarse even
        // while the mob shows the fine one.
        renderer.shadowMesh = crowd.coarse;
        renderer.receivesShadows = false;
        renderer.properties.SetColor("_Color", MobColors[place.color]);
        // Only the mobs near the hero when the level starts run their idle clip, each at its own
        // speed and from its own moment.
        const bool isAnimated = place.position.z < options.animationCullingDistance;
        // With the default distance of 16, the groups at z = 6, 10.5 and 15 qualify, which makes
        // 15 mobs. The speed falls between 0.8 and 1.2.
        if (isAnimated) {
            auto& player = mob.Add<BakedClipPlayer>(baked, bakedShadow);
            player.speed = 0.8f + 0.4f * random();
            player.time = random() * baked->Length();
        }
        crowd.mobs.push_back({&mob, isAnimated});
    }
    return crowd;
}

Entity& AddCharacter(const char* name, const char* file, const char* mesh, const char* shadowMesh,
                     const char* clip, Color color, Vec3 position, float scale)
{
    const auto model = Resources::Load<Model>(file);
    Entity& character = Entity::Create(name);
    character.SetPosition(position);
    character.SetLocalScale(Vec3(scale));
    character.Add<SkinnedModel>(model, mesh);
    auto& renderer = character.Add<SkinnedRenderer>();
    renderer.materials = {Lit(color)};
    renderer.shadowMesh = shadowMesh;
    renderer.receivesShadows = false;
    // No fade, as there is no earlier clip to blend from.
    character.Add<AnimationPlayer>().Play({.clip = model->FindClip(clip), .fadeDuration = 0});
    return character;
}

/// A rounded panel with a darker lip along its bottom, white so that an image tints it, sliced so that
/// it keeps its corners at any size.
std::shared_ptr<Ui::Sprite> ButtonSprite()
{
    constexpr int Size = 96;
    constexpr float Radius = 30;
    constexpr float Lip = 12;
    std::vector<uint8_t> pixels(Size * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Distance outside the rounded rectangle, in pixels; negative inside.
            const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the square that is left when Radius is taken off each side. The
            // distance to it, less Radius, is the distance to the rounded edge: for the corner
            // pixel about 41.7 - 30 = 11.7, well outside.
            const Vec2 inner = glm::clamp(point, Vec2(Radius), Vec2(Size - Radius));
            const float outside = glm::length(point - inner) - Radius;
            // Opaque from half a pixel inside the edge, clear from half a pixel outside, which
            // smooths the outline.
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            // Rows run from the top.
            const float shade = static_cast<float>(y) > Size - Lip ? 0.72f : 1.0f;
            uint8_t* pixel = &pixels[static_cast<size_t>((y * Size + x) * 4)];
            pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(255 * shade);
            pixel[3] = static_cast<uint8_t>(255 * alpha);
        }
    auto sprite = Ui::Sprite::FromPixels(Size, Size, pixels.data());
    // The second border is wider by the lip, 42 against 32, so that slicing does not stretch the
    // lip with the middle.
    sprite->border = Vec4(Radius + 2, Radius + Lip, Radius + 2, Radius + 2);
    return sprite;
}

/// The interface: the balance and the level at the top, the level's progress, and the big start button.
Vec2 BuildInterface()
{
    Entity& hud = Entity::Create("HUD");
    hud.Add<Ui::Canvas>();
    const auto rounded = ButtonSprite();
    auto add = [&](Vec2 anchor, Vec2 position, Vec2 size, Color color, bool isRounded = true) -> Entity& {
        Entity& panel = hud.AddChild("Panel");
        Ui::RectTransform& rect = Ui::RectOf(panel);
        // Both anchors are the same point, so the size delta is the panel's whole size and the
        // position is an offset from that point.
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        auto& image = panel.Add<Ui::Image>();
        image.SetColor(color);
        if (isRounded) {
            image.SetSprite(rounded);
            image.SetType(Ui::Image::Type::Sliced);
        }
        return panel;
    };
    auto label = [](Entity& panel, const std::string& text, float size) {
        Entity& entity = panel.AddChild("Label");
        Ui::RectOf(entity).Stretch();
        auto& letters = entity.Add<Ui::Text>(text);
        letters.SetFontSize(size);
        letters.SetOutline(Colors::Black, 4);
    };
    label(add({0, 1}, {220, -110}, {320, 120}, Color::Rgb(0x203060, 0.55f)), "12.5 K", 64);
    label(add({1, 1}, {-220, -110}, {320, 120}, Color::Rgb(0x203060, 0.55f)), "等级 12", 64);
    add({0.5f, 1}, {0, -260}, {640, 56}, Color::Rgb(0x000000, 0.4f));
    // Lies exactly over the dark panel added just before it, and so has to come second. It goes
    // without the sliced sprite because its type becomes Filled.
    Entity& progress = add({0.5f, 1}, {0, -260}, {640, 56}, MobColors[0], false);
    progress.Get<Ui::Image>()->SetType(Ui::Image::Type::Filled);
    progress.Get<Ui::Image>()->SetFillAmount(0.6f);
    // Used both to place the button and to work out the returned fraction, so that the two agree:
    // 380 / 1920 is about 0.2 of the height.
    const Vec2 button(0, 380);
    label(add({0.5f, 0}, button, {720, 220}, ButtonColor), "开始游戏", 96);
    // Laid out for 1080 by 1920.
    return {0.5f + button.x / 1080, button.y / 1920};
}

} // namespace

Crowd::Crowd(Entity& entity, const SceneOptions& options)
    : Component(entity), _highPolyDistance(options.highPolyCullingDistance)
{}

void Crowd::Update()
{
    const float heroZ = hero ? hero->Position().z : 0;
    for (const Mob& mob : mobs) {
        Entity* entity = mob.entity.Get();
        // An entity that is gone leaves an empty weak reference. Animated mobs are passed over, so
        // their mesh is not replaced by a still.
        if (!entity || mob.isAnimated)
            continue;
        // With the hero at z = 20 and a distance of 30, a mob at 46.5 is fine and one at 51 is
        // coarse. There is no lower limit, so mobs that the hero has passed stay fine.
        const bool isNear = entity->Position().z - heroZ < _highPolyDistance;
        entity->Get<MeshRenderer>()->mesh = isNear ? fine : coarse;
    }
}

Scene Build(const SceneOptions& options)
{
    Scene scene;
    BuildRoad(options.roadLength);
    scene.mobs = PlaceMobs(options.mobs);
    scene.crowd = &BuildCrowd(options, scene.mobs);
    scene.hero =
        &AddCharacter("Hero", "stickman_hero", "Detailed", "Low", "Running", MobColors[0], {0, 0, 0}, 1);
    scene.boss = &AddCharacter("Boss", "stickman_boss", "Low", "Crowd", "IdleBoss", Color::Rgb(0xE0262B),
                               {2.5f, 0, 30}, 1);
    scene.bigBoss = &AddCharacter("BigBoss", "stickman_bigboss", "Low", "Crowd", "Attack",
                                  Color::Rgb(0x8A3FD9), {-2, 0, 55}, 1);
    scene.boss->SetRotation(FromEuler({0, 180, 0}));
    scene.bigBoss->SetRotation(FromEuler({0, 180, 0}));
    // The crowd is built before the hero, so the link is made here; without a hero, Update
    // measures from z = 0.
    scene.crowd->hero = scene.hero;
    scene.button = BuildInterface();

    Entity& camera = Entity::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetRotation(FromEuler({24, 0, 0}));
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = 55;
    lens.farPlane = 400;
    lens.layerCullDistances[MobLayer] = options.mobDrawDistance;
    scene.camera = &camera;

    Entity& sun = Entity::Create("Sun");
    sun.SetRotation(FromEuler({50, -35, 0}));
    sun.Add<Light>().color = Color::Rgb(0xFFF3E0);
    scene.sun = &sun;
    // Needs the hero and the camera already set in the scene, so it comes last.
    RunTo(scene, 0);
    return scene;
}

void RunTo(const Scene& scene, float metres)
{
    // The place depends on metres alone, so calls may come in any order. The hero sways up to 1.2
    // to each side, once in about 15.7 metres, while the camera keeps to x = 0.
    scene.hero->SetPosition({std::sin(metres * 0.4f) * 1.2f, 0, metres});
    scene.camera->SetPosition(Vec3(0, 0, metres) + CameraOffset);
}

} // namespace Bench

#include "scenes/capture/capture_scenes.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/skinned_model.h"
#include "engine/animation/skinned_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "game/components/capture/item_image_maker.h"
#include "game/components/capture/ragdoll_recorder.h"
#include "game/components/capture/screenshot_component.h"
#include "game/components/capture/wall_recorder.h"
#include "game/data/wall_settings.h"
#include "game/world/hats/toy_hats.h"
#include "scenes/templates/level_templates.h"

namespace GameScenes {

using namespace Engine;
using namespace Game::Components;

namespace {

std::shared_ptr<Material> Paint(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    return material;
}

Camera& AddCamera(Entity& root, Vec3 at, Vec3 angles, Color background)
{
    Entity& lens = root.AddChild("Camera", at);
    lens.SetTag("MainCamera");
    lens.SetRotation(FromEuler(angles));
    auto& camera = lens.Add<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = background;
    camera.fieldOfView = 40;
    camera.farPlane = 200;
    return camera;
}

void AddSun(Entity& root)
{
    Entity& sun = root.AddChild("Sun");
    sun.SetRotation(FromEuler({50, -35, 0}));
    sun.Add<Light>().color = Color::Rgb(0xFFF3E0);
}

/// A floor of the size, its top at y = 0, that bodies land on.
void AddFloor(Entity& root, Vec2 size, Vec3 centre)
{
    Entity& floor = root.AddChild("Floor", centre + Vec3(0, -0.25f, 0));
    floor.Add<BoxCollider>(Vec3(size.x, 0.5f, size.y));
    floor.Add<RigidBody>().SetKinematic(true);
    auto& renderer = floor.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshShapes::Box(Vec3(size.x, 0.5f, size.y)));
    renderer.materials = {Paint(Color::Rgb(0x9FA8DA))};
}

/// Each hat of the shop in its detailed make, one at a time, before a clear background, so that its
/// picture has soft edges to lay on any tile.
void BuildHatIconsScene(Entity& root)
{
    Game::Views::Gameplay::RegisterHats("Hats/LowPoly", "Hats/HiPoly");
    Camera& camera = AddCamera(root, {0, 0.55f, -1.6f}, {14, 0, 0}, Color::Rgb(0xFFFFFF, 0));
    AddSun(root);
    std::vector<std::shared_ptr<ObjectTemplate<Entity>>> items;
    for (const std::string& name : Game::Views::Gameplay::HatNames())
        items.push_back(Resources::Load<ObjectTemplate<Entity>>("Hats/HiPoly/" + name));
    Entity& stage = root.AddChild("Items");
    stage.SetRotation(FromEuler({0, 200, 0}));
    stage.Add<ItemImageMaker>({._camera = camera, ._items = std::move(items)});
}

/// The boss, posed in its flight and held still until a press throws it down a long floor.
void BuildRagdollScene(Entity& root)
{
    AddSun(root);
    AddFloor(root, {12, 200}, {0, 0, 95});
    Camera& camera = AddCamera(root, {0, 3, -3.5f}, {20, 0, 0}, Color::Rgb(0x3C9CF0));
    camera.GetEntity().Add<ScreenshotComponent>();

    Entity& figure = root.AddChild("Ragdoll", {0, 1.2f, 0});
    figure.Add<SkinnedModel>(Resources::Load<Model>("stickman_boss"), "Detailed");
    auto& renderer = figure.Add<SkinnedRenderer>();
    renderer.materials = {Paint(Color::Rgb(0x8E1B2C)), Paint(Color::Rgb(0xE53935))};
    auto& player = figure.Add<ClipPlayer>();
    player.AddClip(Resources::Load<AnimationClip>("stickman_boss#Landing"), RagdollRecorder::AnimationName);
    // The figure flies as one body about its pelvis; the engine's bodies have no joints between them.
    figure.Add<CapsuleCollider>(0.35f, 1.9f, 1, Vec3(0, 0.9f, 0));
    auto& body = figure.Add<RigidBody>();
    body.SetMass(70);
    Entity& head = *figure.FindDescendant("Head");
    root.Add<RagdollRecorder>({._camera = camera.GetEntity(),
                               ._headTransform = head,
                               ._plevisTransform = figure,
                               ._plevisRigidbody = body,
                               ._ragdollBodies = {&body},
                               ._animation = player,
                               ._animationTime = 0.2f,
                               ._forceMode = ForceMode::VelocityChange,
                               ._impulsePower = 9,
                               ._impulseHeight = 0.6f});
}

/// A wall of loose bricks as the game builds them, and a hero-sized body that a press sends through.
void BuildWallScene(Entity& root)
{
    AddSun(root);
    AddFloor(root, {30, 40}, {0, 0, 5});
    Camera& camera = AddCamera(root, {7, 5, -9}, {22, -35, 0}, Color::Rgb(0x3C9CF0));
    camera.GetEntity().Add<ScreenshotComponent>();

    const auto settings = std::make_shared<Game::Configs::WallSettings>(
        *Game::Configs::LoadSettings<Game::Configs::WallSettings>());
    settings->BrickMesh = BrickMesh(*settings);
    settings->BrickTemplate = BrickTemplate(*settings);

    Entity& pusher = root.AddChild("Pusher", {0, 1, 0});
    pusher.SetTag("Hero");
    pusher.Add<CapsuleCollider>(0.6f, 2, 1);
    auto& pusherBody = pusher.Add<RigidBody>();
    pusherBody.SetKinematic(true);
    pusherBody.SetUseGravity(false);
    auto& look = pusher.Add<MeshRenderer>();
    look.mesh = std::make_shared<Mesh>(MeshShapes::Sphere(0.6f));
    look.materials = {Paint(Color::Rgb(0x00BE1A))};

    Entity& rig = root.AddChild("Wall", {0, 0, 4});
    // The hero reaches the wall's trigger just before the bricks.
    rig.Add<BoxCollider>(Vec3(12, 8, 1.5f), Vec3(0, 4, -1)).SetTrigger(true);
    rig.Add<WallRecorder>(
        {._rows = 6, ._mass = 1, ._colliderSpeed = 6, ._collider = pusherBody, ._settings = settings});
}

} // namespace

void RegisterCaptureScenes()
{
    Scenes::Register(HatIconsSceneName, BuildHatIconsScene);
    Scenes::Register(RagdollSceneName, BuildRagdollScene);
    Scenes::Register(WallSceneName, BuildWallScene);
}

} // namespace GameScenes

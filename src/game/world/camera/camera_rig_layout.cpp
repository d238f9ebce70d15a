#include "game/world/camera/camera_rig_layout.h"

#include "engine/scene/entity.h"

#include <array>

namespace Game::Views::Gameplay {
namespace {

/// About a stickman's waist: a road that slopes up behind the hero does not pull the camera in.
constexpr float ObstacleTestHeight = 0.9f;
/// The cameras are framed for 9:16; a taller phone sees more road ahead and behind, as much beside.
constexpr float NarrowestAspect = 9.0f / 16;

using Constants::GameCameraType;

struct Layout {
    const char* name;
    Engine::Vec3 offset;
    float fieldOfView;
    float blendTime;
    /// Where the subject shows on screen, from the bottom left.
    Engine::Vec2 screenPoint;
};

// The running camera looks down on the road from behind, with the hero low on the screen so that about
// two seconds of road (some 25 m at running speed) lie ahead. The fight cameras stand behind the hero,
// high and aside, so that the boss shows above and beside it in a narrow portrait picture; they look at
// the pointer, which the fight puts between the fighters and the finishing blow moves onto the boss.
// Their zoom, tilt and pan come from the settings by the fighters' size. The Losing camera follows the
// boss's feet, from in front of it and far enough back that the biggest boss stands whole low on the
// screen, under the revive popup. The big boss's cameras look at its centre from far behind the hero,
// who circles it 8 m out, so that the giant stands whole.
constexpr std::array<Layout, 16> Layouts = {{
    {"Idle", {0, 0, 0}, 50, 0, {0.5f, 0.4f}},
    {"Running", {0, 7, -9}, 55, 0.8f, {0.5f, 0.3f}},
    {"Fighting", {3.5f, 5.5f, -7}, 50, 0.8f, {0.5f, 0.3f}},
    {"HeroFatality", {-2.5f, 4.5f, -9}, 50, 0.5f, {0.4f, 0.35f}},
    {"BossFatality", {3, 5.5f, -8.5f}, 50, 0.5f, {0.5f, 0.3f}},
    {"FinishTrack", {3, 8, -12}, 55, 1.0f, {0.5f, 0.35f}},
    {"Losing", {5, 5.5f, 10}, 45, 0.6f, {0.5f, 0.1f}},
    {"Wall", {2, 5, -8}, 55, 0.6f, {0.5f, 0.4f}},
    {"GemRush", {2.5f, 9.5f, -11}, 55, 0.8f, {0.5f, 0.3f}},
    {"ChestOpen", {3, 7, -12}, 50, 1.0f, {0.5f, 0.35f}},
    {"WallBreaking", {0, 5, -7}, 55, 0.4f, {0.5f, 0.35f}},
    {"BigBoss", {0, 9, -25}, 55, 1.0f, {0.5f, 0.3f}},
    {"BigBossBeaten", {6, 8, -23}, 50, 0.8f, {0.5f, 0.3f}},
    {"BigBossDefeated", {38, 9, -9}, 50, 0.6f, {0.56f, 0.35f}},
    {"BigBossVictory", {-9, 8, -22}, 50, 0.8f, {0.5f, 0.3f}},
    {"Dodge", {4, 9, -24}, 55, 0.3f, {0.5f, 0.3f}},
}};

} // namespace

CameraView& BuildCameraRig(Engine::Entity& parent, uint32_t sceneryLayers)
{
    Engine::Entity& rig = parent.AddChild("Cameras");
    Engine::Entity& pointer = rig.AddChild("CameraPointer");
    auto& impulse = rig.AddChild("Impulse").Add<Engine::ImpulseSource>();

    std::vector<Engine::VirtualCamera*> cameras;
    for (const Layout& layout : Layouts) {
        const bool isIdle = cameras.empty();
        Engine::Entity& entity = isIdle ? pointer.AddChild(layout.name) : rig.AddChild(layout.name);
        auto& camera = entity.Add<Engine::VirtualCamera>();
        if (!isIdle)
            camera.Follow(&pointer);
        camera.LookAt(&pointer);
        camera.followOffset = layout.offset;
        camera.fieldOfView = layout.fieldOfView;
        camera.narrowestAspect = NarrowestAspect;
        camera.blendTime = layout.blendTime;
        camera.screenPoint = layout.screenPoint;
        camera.obstacleLayers = sceneryLayers;
        camera.obstacleTestHeight = ObstacleTestHeight;
        cameras.push_back(&camera);
    }
    static_assert(Layouts.size() == static_cast<size_t>(GameCameraType::Count));
    return rig.Add<CameraView>(CameraViewParts{pointer, impulse, std::move(cameras)});
}

} // namespace Game::Views::Gameplay

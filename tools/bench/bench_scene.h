#pragma once

// The benchmark's level: a road on pillars over the sea, a crowd of stickman mobs in the three mob
// colours, the hero, the boss and the big boss, each playing a clip, the sun with shadows and the
// interface as the game lays it out. The benchmark times it; a test draws a small one and looks at it.
// World units are metres; the road runs along +z from z = 0, and the hero stands at x = 0.

#include "engine/animation/baked_clip.h"
#include "engine/math/color.h"
#include "engine/scene/entity.h"

#include <memory>
#include <vector>

namespace Bench {

inline constexpr int MobLayer = 8;
inline constexpr Engine::Color MobColors[] = {Engine::Color::Rgb(0x00BE1A), Engine::Color::Rgb(0xE8283C),
                                              Engine::Color::Rgb(0xFFD21F)};
inline constexpr Engine::Color ButtonColor = Engine::Color::Rgb(0xFFB020);
inline constexpr Engine::Color SeaColor = Engine::Color::Rgb(0x1FA3E8);

struct SceneOptions {
    int mobs = 150;
    float roadLength = 200;
    /// Mobs nearer than this ahead of the hero when the level starts play their idle clip; the rest
    /// stand still.
    float animationCullingDistance = 16;
    /// Still mobs nearer than this ahead of the hero show the finer mesh.
    float highPolyCullingDistance = 30;
    /// Mobs beyond this from the camera are not drawn.
    float mobDrawDistance = 60;
    /// Frames a second of the baked idle clip.
    float idleFrameRate = 30;
};

/// One mob: its colour (an index into MobColors) and where it stands.
struct MobPlace {
    int color = 0;
    Engine::Vec3 position;
};

/// Switches each mob between its animated, fine and coarse drawing as the hero runs.
class Crowd : public Engine::Component {
public:
    struct Mob {
        Engine::Weak<Engine::Entity> entity;
        bool isAnimated = false;
    };

    Crowd(Engine::Entity& entity, const SceneOptions& options);

    std::vector<Mob> mobs;
    std::shared_ptr<Engine::Mesh> fine;
    std::shared_ptr<Engine::Mesh> coarse;
    const Engine::Entity* hero = nullptr;

private:
    void Update() override;

    float _highPolyDistance;
};

struct Scene {
    Engine::Entity* camera = nullptr;
    Engine::Entity* hero = nullptr;
    Engine::Entity* boss = nullptr;
    Engine::Entity* bigBoss = nullptr;
    Engine::Entity* sun = nullptr;
    Crowd* crowd = nullptr;
    std::vector<MobPlace> mobs;
    /// Where the big button's centre is, as a fraction of the screen from the bottom left.
    Engine::Vec2 button;
};

/// Builds the whole scene in the running Application; the window must exist.
Scene Build(const SceneOptions& options);

/// Moves the camera and the hero along the road, as when the hero runs: `metres` from the start.
void RunTo(const Scene& scene, float metres);

} // namespace Bench

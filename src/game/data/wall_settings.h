#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"
#include "game/data/settings_record.h"

#include <memory>
#include <vector>

namespace Game::Views::Gameplay {
class WallView;
class BrickView;
} // namespace Game::Views::Gameplay

/// The brick walls across the road: their bricks, how strong they are and what breaking one does to the
/// hero. Sizes are metres, times seconds. The two object templates and the brick mesh are not in the
/// file: the scene sets them when it loads the record.
namespace Game::Configs {

struct WallSettings : SettingsRecord<WallSettings> {
    /// What breaking a wall of that level costs the hero: WallAffectPercent of it, to the nearest level
    /// with halves to the even one. In a developer build a CustomWallAffect below 1 scales it further.
    int GetWallDamage(int wallLevel) const;

    Engine::ObjectTemplate<Views::Gameplay::WallView> WallTemplate;
    Engine::ObjectTemplate<Views::Gameplay::BrickView> BrickTemplate;
    /// Standing on its origin; the whole walls repeat it at every brick's place.
    std::shared_ptr<Engine::Mesh> BrickMesh;
    /// Width (x), height (y) and depth (z) of a brick.
    Engine::Vec3 BrickSize{};
    /// Bricks in an even row; an odd row holds one fewer, in the gaps.
    int WallCols = 0;
    /// The whole-wall meshes of MinWallSize to MaxWallSize − 1 rows are made in advance.
    int MinWallSize = 0;
    int MaxWallSize = 0;
    float WallShakeForce = 0;
    /// A loose brick that falls below this height is put away.
    float BrickMinY = 0;
    /// How far past a reached wall the hero has passed it.
    float WallPassedDistance = 0;
    /// A brick's mass when the hero breaks the wall, and when the wall stops the hero or the boss hits it.
    float HighLevelMass = 0;
    float LowLevelMass = 0;
    /// The hero's speed factor just after breaking a wall, eased back to 1 over this many unscaled seconds.
    float BreakWallDamping = 0;
    float BreakWallDampingTime = 0;
    /// A wall's level is this much below the level the hero can have reached before it.
    int WallMaxLevelDelta = 0;
    /// The hero breaks a wall when its level is at least this share of the wall's.
    float WallBreakMinPercent = 0;
    /// The share of the wall's level that breaking it costs the hero.
    float WallAffectPercent = 0;
    /// The developer panel's override of the damage share.
    float CustomWallAffect = 0;
    /// The bricks' paints, taken in turn along a row and shifted from row to row.
    std::vector<Engine::Color> BrickColors;

    RECORD_FIELDS(BrickSize, WallCols, MinWallSize, MaxWallSize, WallShakeForce, BrickMinY,
                  WallPassedDistance, HighLevelMass, LowLevelMass, BreakWallDamping, BreakWallDampingTime,
                  WallMaxLevelDelta, WallBreakMinPercent, WallAffectPercent, CustomWallAffect, BrickColors)
};

} // namespace Game::Configs

#pragma once

#include "engine/scene/object_template.h"
#include "game/world/boss/boss_view.h"
#include "game/world/finish/breakable_wall_view.h"
#include "game/world/finish/finish_segment_view.h"
#include "game/world/finish/finish_wall_view.h"

/// What stands in the boss fight and along the finish track: the boss, the record wall, and the
/// track's pooled segments and end wall. Each fills an empty entity; sizes are metres, the track
/// running along +z from each object's origin.
namespace GameScenes {

/// The boss with its clips' player, trigger, effects and the pelvis and head it is followed by.
Game::Views::Gameplay::BossView& BuildBoss(Engine::Entity& boss);

/// A wall of bricks across the track that bursts apart as its clip "WallBreaking" runs, and its label.
Game::Views::Gameplay::BreakableWallView& BuildBreakableWall(Engine::Entity& wall);

/// A tile of the track, as long as the finish track's SegmentSize: a light frame, a coloured top and
/// its multiplier painted on it.
Engine::ObjectTemplate<Game::Views::Gameplay::FinishSegmentView> FinishSegmentTemplate();

/// The wall at the track's far end, with the multiplier one step past the last tile.
Engine::ObjectTemplate<Game::Views::Gameplay::FinishWallView> FinishWallTemplate();

} // namespace GameScenes

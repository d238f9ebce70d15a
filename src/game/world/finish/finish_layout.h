#pragma once

#include "game/world/finish/breakable_wall_view.h"
#include "game/world/finish/finish_segment_view.h"
#include "game/world/finish/finish_wall_view.h"

/// What stands along the finish track, each filling an empty entity. Sizes are metres; the track runs
/// along +z from each object's origin, 9 m wide like the road.
namespace Game::Views::Gameplay {

/// A tile `length` long: a light frame, a coloured top, and its multiplier painted on it.
FinishSegmentView& BuildFinishSegment(Engine::Entity& segment, float length);

/// The wall at the track's far end, its label facing the boss as it comes.
FinishWallView& BuildFinishWall(Engine::Entity& wall);

/// A wall of bricks across the track that bursts apart along its clip "WallBreaking", and its label.
BreakableWallView& BuildBreakableWall(Engine::Entity& wall);

} // namespace Game::Views::Gameplay

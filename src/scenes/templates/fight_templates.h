#pragma once

#include "engine/scene/object_template.h"
#include "game/world/finish/finish_segment_view.h"
#include "game/world/finish/finish_wall_view.h"

/// The finish track's pooled objects, which its controller instantiates once for each context.
namespace GameScenes {

/// A tile as long as the finish track's SegmentSize.
Engine::ObjectTemplate<Game::Views::Gameplay::FinishSegmentView> FinishSegmentTemplate();
Engine::ObjectTemplate<Game::Views::Gameplay::FinishWallView> FinishWallTemplate();

} // namespace GameScenes

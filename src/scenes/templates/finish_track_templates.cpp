/*
 * Pairs each finish track object's name with the function that builds it. The segment length is
 * read when the template is made and copied into it, not looked up again for each tile.
 */
#include "game/data/finish_track_settings.h"
#include "game/world/finish/finish_layout.h"
#include "scenes/templates/fight_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

ObjectTemplate<FinishSegmentView> FinishSegmentTemplate()
{
    const float length = Game::Configs::LoadSettings<Game::Configs::FinishTrackSettings>()->SegmentSize;
    return {"FinishSegment",
            [length](Entity& segment) -> FinishSegmentView& { return BuildFinishSegment(segment, length); }};
}

ObjectTemplate<FinishWallView> FinishWallTemplate()
{
    return {"FinishWall", BuildFinishWall};
}

} // namespace GameScenes

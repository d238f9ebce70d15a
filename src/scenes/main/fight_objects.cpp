#include "game/data/finish_track_settings.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/finish/finish_layout.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

void BuildFightObjects(Entity& level)
{
    // The level builder places, sizes and shows the boss; until then the hero must not run into it.
    Entity& boss = level.AddChild("Boss");
    BuildBoss(boss);
    boss.SetActive(false);
    // At the track's height; the wall's controller moves it along the track.
    const float height = Game::Configs::LoadSettings<Game::Configs::FinishTrackSettings>()->BossOffset.y;
    Entity& wall = level.AddChild("BreakableWall", {0, height, 0});
    BuildBreakableWall(wall);
    wall.SetActive(false);
}

} // namespace GameScenes

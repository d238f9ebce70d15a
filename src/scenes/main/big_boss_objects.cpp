#include "game/data/big_boss_fighting_settings.h"
#include "game/world/big_boss/big_boss_layout.h"
#include "game/world/hats/toy_hats.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

void BuildBigBossObjects(Entity& level)
{
    const auto settings = Game::Configs::LoadSettings<Game::Configs::BigBossFightingSettings>();
    RegisterToyHats(settings->HatsPath);
    // The level builder places and shows the big boss; until then the hero must not run into it.
    Entity& boss = level.AddChild("BigBoss");
    BuildBigBoss(boss);
    boss.SetActive(false);
    // The fight moves the marker to the boss's centre; its ring lies where the hero stands.
    Entity& target = level.AddChild("BigBossTarget");
    BuildBigBossTarget(target, settings->BossOffsetZ);
    target.SetActive(false);
}

} // namespace GameScenes

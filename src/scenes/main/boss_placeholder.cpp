/*
 * Adds a child named Boss, holding a BossView, to the world.
 */
#include "game/world/boss/boss_view.h"
#include "scenes/main/scene_parts.h"

namespace GameScenes {

void BuildBossPlaceholder(Engine::Entity& world)
{
    world.AddChild("Boss").Add<Game::Views::Gameplay::BossView>();
}

} // namespace GameScenes

#include "game/data/color_settings.h"
#include "game/world/hero/hero_layout.h"
#include "scenes/main/scene_parts.h"

namespace GameScenes {

void BuildHeroObjects(Engine::Entity& world)
{
    Game::Views::Gameplay::BuildHero(world, *Game::Configs::LoadSettings<Game::Configs::ColorSettings>());
}

} // namespace GameScenes

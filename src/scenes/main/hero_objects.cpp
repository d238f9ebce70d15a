#include "game/data/color_settings.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/hats/hat_icons.h"
#include "game/world/hats/toy_hats.h"
#include "game/world/hero/hero_layout.h"
#include "scenes/main/scene_parts.h"

namespace GameScenes {

void BuildHeroObjects(Engine::Entity& world)
{
    Game::Views::Gameplay::BuildHero(world, *Game::Configs::LoadSettings<Game::Configs::ColorSettings>());
    // The hats that the hero wears, the hat popup shows and the shop's tiles picture.
    const auto hats = Game::Configs::LoadSettings<Game::Features::SkinShop::SkinShopSettings>();
    Game::Views::Gameplay::RegisterHats(hats->LowPolyPath, hats->HighPolyPath);
    Game::Views::Gameplay::RegisterHatIcons(hats->SpritesPath, hats->HighPolyPath);
}

} // namespace GameScenes

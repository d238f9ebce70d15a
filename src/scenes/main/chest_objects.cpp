#include "game/world/chest/chest_layout.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;

namespace GameScenes {

void BuildChestObjects(Entity& level)
{
    // The level builder places and shows it on gem-rush levels only.
    Entity& chest = level.AddChild("Chest");
    Game::Views::Gameplay::BuildChest(chest);
    chest.SetActive(false);
}

} // namespace GameScenes

#include "scenes/main/main_scene.h"

#include "engine/canvas/canvas.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;

namespace Scenes {

void BuildMainScene(Entity& root)
{
    Entity& game = root.AddChild("Game");
    Entity& world = game.AddChild("World");
    Camera& camera = BuildWorldObjects(world);

    Entity& hud = game.AddChild("Hud");
    hud.Add<Ui::Canvas>().SetSortingOrder(0);
    BuildFightBars(hud);

    Entity& popups = game.AddChild("Popups");
    popups.Add<Ui::Canvas>().SetSortingOrder(10);
    BuildPopupObjects(popups);

    auto& context = game.Add<Game::GameplayContext>(camera);
    AddGameSettings(context);
}

} // namespace Scenes

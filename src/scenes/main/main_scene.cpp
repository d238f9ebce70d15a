/*
 * Assembles the scene under one root: a "Game" entity holds the world, the HUD and the popups, and
 * the gameplay context is added to that same entity at the end. The world is built first because
 * its results are needed later: the camera goes to the context and the chest room to its popup.
 */
#include "scenes/main/main_scene.h"

#include "engine/canvas/canvas.h"
#include "game/data/game_flags.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;

namespace GameScenes {

void BuildMainScene(Entity& root)
{
    Entity& game = root.AddChild("Game");
    Entity& world = game.AddChild("World");
    Camera& camera = BuildWorldObjects(world);
    BuildHeroObjects(world);
    BuildLevelObjects(world);
    // Find is dereferenced unchecked, so BuildLevelObjects must have added "Level" by now, under
    // exactly that name.
    BuildFightObjects(*world.Find("Level"));
    BuildChestObjects(*world.Find("Level"));
    BuildRageObjects(*world.Find("Level"));
    BuildBigBossObjects(*world.Find("Level"));
    auto& chestRoom = BuildChestRoomScene(world);

    Entity& hud = game.AddChild("Hud");
    hud.Add<Ui::Canvas>().SetSortingOrder(0);
    Entity& popups = game.AddChild("Popups");
    popups.Add<Ui::Canvas>().SetSortingOrder(10);
    BuildPopupObjects(popups);
    BuildSkinShopPopup(popups);
    BuildChestRoomPopup(popups, chestRoom);
    BuildRedeemPopups(popups);

    BuildFightBars(hud);
    RegisterHongbaoResources();
    // The rage popup is built first, as an argument: the HUD needs its result, though the two live
    // on different canvases.
    BuildHudObjects(hud, BuildRagePopup(popups));
    BuildCashOutButton(hud);
    BuildPlatformPopups(popups);
    BuildSpecialPopups(popups);
    BuildSoundObjects(game);
    BuildSkinShopButton(hud);
    BuildHudWidgets(hud);
    BuildChestRoomKeysCounter(hud);
    BuildInputCodePopup(hud);
    if (Game::DataTypes::GameFlags::IsDevVersion) {
        Entity& debug = game.AddChild("Debug");
        debug.Add<Ui::Canvas>().SetSortingOrder(20);
        BuildDebugObjects(debug);
    }

    auto& context = game.Add<Game::GameplayContext>(camera);
    AddGameSettings(context);
}

} // namespace GameScenes

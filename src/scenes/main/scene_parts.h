#pragma once

#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "framework/essence/context_base.h"

#include <memory>
#include <string>

namespace Game::Configs {
class LocalizationSettings;
}
namespace Game::Features::ChestRoom::Views {
class ChestRoomSceneView;
}

/// The parts of the game scene, each built by the file of its feature. `world` and `hud` lie below the
/// gameplay context's entity, so the context finds their views.
namespace GameScenes {

/// The main camera, the sun, the sky and the sea, and the sixteen cameras of the rig.
Engine::Camera& BuildWorldObjects(Engine::Entity& world);

/// The big boss with its hats, and the marker of its punches, in the built level's space.
void BuildBigBossObjects(Engine::Entity& level);
/// The boss, and the record wall across the finish track, in the built level's space.
void BuildFightObjects(Engine::Entity& level);
/// The gem-rush chest, hidden until a gem-rush level shows it, in the built level's space.
void BuildChestObjects(Engine::Entity& level);
/// The wind around the hero in rage mode, in the built level's space.
void BuildRageObjects(Engine::Entity& level);
/// The hero with its crown, and the crown that floats over a hat, at the level's origin.
void BuildHeroObjects(Engine::Entity& world);
/// The built level's containers and the merged track.
void BuildLevelObjects(Engine::Entity& world);

/// The fights' health, power, energy, multiplier and timeout bars.
void BuildFightBars(Engine::Entity& hud);

/// The rage offer, on the popups' canvas; it starts hidden.
Engine::Entity& BuildRagePopup(Engine::Entity& popups);

/// The guide, the special-character offer, the respawn offer and the exit question over them all, on
/// the popups' canvas; they start hidden.
void BuildSpecialPopups(Engine::Entity& popups);

/// The short-video host's reward and share popups, the rate-us request and the consent question, on
/// the popups' canvas; they start hidden, and nothing in this edition opens them.
void BuildPlatformPopups(Engine::Entity& popups);

/// The pre-run HUD: the tap area, the gem balance, the upgrades and the rage meter, and the canvas's own
/// view. The rage offer's panel keeps the mini-video advert away while it is open.
void BuildHudObjects(Engine::Entity& hud, Engine::Entity& ragePanel);

/// The red packets' windows, their tip and their online timer, as resources loaded by name.
void RegisterHongbaoResources();
/// The HUD's entry to the cash-out window, shown while the red packets are on.
void BuildCashOutButton(Engine::Entity& hud);

/// The level caption and strip, the message toast, the collectables counter, the tutorial's hints, the
/// settings cog, the developer's widgets, and the screen flash over all of them.
void BuildHudWidgets(Engine::Entity& hud);

/// The developer panel with its Open key, and the console, on the developers' canvas over the rest;
/// the panel waits inactive for its controller, the console's content starts hidden.
void BuildDebugObjects(Engine::Entity& debug);

/// The win, revive and settings popups, on the popups' canvas; and the persistent game manager, once.
void BuildPopupObjects(Engine::Entity& popups);

/// The hat shop, hidden until its button opens it, on the popups' canvas.
void BuildSkinShopPopup(Engine::Entity& popups);
/// The hat popup, on the popups' canvas, and its stage under `world`, where a camera films the hat.
void BuildSkinPopup(Engine::Entity& popups, Engine::Entity& world);
/// The hat shop's button on the pre-run HUD, at the right edge below the gem balance and the keys;
/// hidden until the hats are known.
void BuildSkinShopButton(Engine::Entity& hud);
/// The 3-D chest room with its own camera, far from the level and hidden until the room opens.
Game::Features::ChestRoom::Views::ChestRoomSceneView& BuildChestRoomScene(Engine::Entity& world);
/// The chest room's canvas over that room, on the popups' canvas; it starts hidden.
void BuildChestRoomPopup(Engine::Entity& popups, Game::Features::ChestRoom::Views::ChestRoomSceneView& room);
/// The keys held, on the HUD below the gem balance.
void BuildChestRoomKeysCounter(Engine::Entity& hud);
/// The redeem popup with the code's digits and the popup that names an unlocked egg, on the popups'
/// canvas; both start hidden.
void BuildRedeemPopups(Engine::Entity& popups);
/// The keypad for redeem codes with its HUD button, over the rest of the HUD; hidden until a level loads.
void BuildInputCodePopup(Engine::Entity& hud);

/// The gameplay's sound sources, the music and interface sounds, and the particle warm-up.
void BuildSoundObjects(Engine::Entity& game);

/// The interface's texts, in the player's language, registered by id.
std::shared_ptr<Game::Configs::LocalizationSettings> LocalizedTexts();

/// A label's text as the scene places it, in English, before the localization fills in the player's
/// language; the id itself when the table lacks it.
std::string SceneText(const std::string& id);
/// The same in the language that the game speaks, for scenes that the localization does not fill.
std::string PlayerText(const std::string& id);

/// Every settings record that the game scene reads, for the context's settings list.
void AddGameSettings(Corvix::Essence::ContextBase& context);

} // namespace GameScenes

#pragma once

#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "framework/essence/context_base.h"

#include <memory>

namespace Game::Configs {
class LocalizationSettings;
}

/// The parts of the game scene, each built by the file of its feature. `world` and `hud` lie below the
/// gameplay context's entity, so the context finds their views.
namespace Scenes {

/// The main camera, the sun, the sky and the sea, and the sixteen cameras of the rig.
Engine::Camera& BuildWorldObjects(Engine::Entity& world);

/// The fights' health, power, energy, multiplier and timeout bars.
void BuildFightBars(Engine::Entity& hud);

/// The win and revive popups, on the popups' canvas; and the persistent game manager, once.
void BuildPopupObjects(Engine::Entity& popups);

/// The interface's texts, in the player's language, registered by id.
std::shared_ptr<Game::Configs::LocalizationSettings> LocalizedTexts();

/// Every settings record that the game scene reads, for the context's settings list.
void AddGameSettings(Corvix::Essence::ContextBase& context);

} // namespace Scenes

#pragma once

#include "game/world/chest/chest_view.h"

/// Puts the gem-rush chest together on an entity: a toy treasure chest standing at the entity's origin
/// with its front toward −z, where the hero comes from, its lid hinged at the back, gold inside, a
/// trigger across the whole arena in front of it, its effects, and the animator with the states
/// "Closed", "Damage" (a shake) and "Open".
namespace Game::Views::Gameplay {

ChestView& BuildChest(Engine::Entity& chest);

} // namespace Game::Views::Gameplay

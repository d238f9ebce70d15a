#pragma once

#include "game/world/chest/chest_view.h"

/// Puts the gem-rush chest together on an entity: a toy treasure chest standing at the entity's origin
/// with its front toward −z, where the hero comes from, its lid hinged at the back, gold inside, a
/// trigger across the whole arena in front of it, its effects, and the animator with the states
/// "Closed", "Damage" (a shake) and "Open".
namespace Game::Views::Gameplay {

ChestView& BuildChest(Engine::Entity& chest);

/// What the chest room's chests take of the gem-rush chest.
struct ChestModelParts {
    /// The gold heaped inside, under the lid.
    Engine::Entity& treasure;
    /// Height of the closed lid's top, and depth of the box, in the entity's units.
    float top;
    float depth;
};

/// The chest alone, drawn at the scale: "Body" with the box, the gold and "Lid" below it.
ChestModelParts BuildChestModel(Engine::Entity& chest, float scale);

/// The chest's states "Closed", "Damage" (on "ChestDamage") and "Open", and the triggers that open it
/// and close it again at once.
std::shared_ptr<Engine::AnimatorGraph> ChestGraph(const std::string& openTrigger,
                                                  const std::string& resetTrigger);

} // namespace Game::Views::Gameplay

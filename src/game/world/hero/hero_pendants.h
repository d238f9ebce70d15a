#pragma once

#include "engine/scene/entity.h"

#include <vector>

/// The pendants that the special characters and the eggs put on the hero, made in code and hung on
/// the chest of its skeleton, so that they run and punch with it. All start hidden; the hero's view
/// shows them by index: 0 the Titan's cape, 1 the Iron Ram's spiked shoulder plates, 2 the Gem
/// Hunter's backpack of gems. Sizes are metres of the hero at scale 1.
namespace Game::Views::Gameplay {

std::vector<Engine::Entity*> BuildHeroPendants(Engine::Entity& chest);

} // namespace Game::Views::Gameplay

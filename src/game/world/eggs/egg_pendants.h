#pragma once

#include "engine/scene/entity.h"

#include <vector>

/// What the hero wears with an egg, each hidden until HeroView::SetPendantShow shows it: 0 the top of a
/// broken shell on the head, 1 a row of spikes down the back, 2 a pair of frosty wings, 3 two golden
/// horns. They hang from the skeleton's nodes, so they follow every clip.
namespace Game::Views::Gameplay {

std::vector<Engine::Entity*> AddEggPendants(Engine::Entity& headTop, Engine::Entity& chest);

} // namespace Game::Views::Gameplay

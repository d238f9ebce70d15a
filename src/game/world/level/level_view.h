#pragma once

#include "engine/scene/component.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

struct LevelViewParts {
    Engine::Entity& _pathContainer;
    Engine::Entity& _obstacleContainer;
    Engine::Entity& _mobsContainer;
    Engine::Entity& _itemsContainer;
    Engine::Entity& _lavaContainer;
    Engine::Entity& _eggContainer;
};

/// The six containers under which a built level's objects stand, each at the level's origin: the
/// track, obstacles, mobs, gems and keys, lava, and eggs. Positions inside them are the level's.
class LevelView : public Engine::WithParts<LevelViewParts> {
public:
    using WithParts::WithParts;

    Engine::Entity& PathContainer() const { return _pathContainer; }
    Engine::Entity& ObstacleContainer() const { return _obstacleContainer; }
    Engine::Entity& MobsContainer() const { return _mobsContainer; }
    Engine::Entity& ItemsContainer() const { return _itemsContainer; }
    Engine::Entity& LavaContainer() const { return _lavaContainer; }
    Engine::Entity& EggContainer() const { return _eggContainer; }
};

} // namespace Game::Views::Gameplay

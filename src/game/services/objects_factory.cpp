/*
 * Sets up one pool for each view type of a level and hands objects out of them. The constructor
 * ties each template to a container, an object name and, for the kinds that controllers walk, a
 * shared list. Creation then finds the pool by type and records the object in its list, and Clear
 * passes those lists back to the pools.
 */
#include "game/services/objects_factory.h"

namespace Game::Services {

using namespace Views::Gameplay;

ObjectsFactory::ObjectsFactory(LevelView& levelView, Configs::TemplatesSettings& settings,
                               std::vector<EggView*>& eggs, std::vector<MobView*>& mobs,
                               std::vector<GemView*>& gems, std::vector<KeyView*>& keys,
                               std::vector<PainterView*>& painters,
                               std::vector<RotatingCircleView*>& rotatingCircles,
                               std::vector<LavaView*>& lavas, std::vector<LavaColliderView*>& lavaColliders)
    : _settings(settings)
{
    // A type must be registered here before Instantiate can make it: Pool looks it up with at(),
    // which throws for an unknown one.
    Engine::Entity& path = levelView.PathContainer();
    Register(settings.ArenaTemplate, path, "Arena");
    Register(settings.bigArenaTemplate, path, "ArenaBig");
    Register(settings.RoadTemplate, path, "Road");
    Register(settings.CircleTemplate, path, "Circle");
    Register(settings.StartCircleTemplate, path, "StartCircle");
    Engine::Entity& obstacles = levelView.ObstacleContainer();
    // Object names run one ahead of the kind, so kind 0 is Obstacle_1 and kind 7 is Obstacle_8.
    Register(settings.ObstacleTemplate_0, obstacles, "Obstacle_1");
    Register(settings.ObstacleTemplate_1, obstacles, "Obstacle_2");
    Register(settings.ObstacleTemplate_2, obstacles, "Obstacle_3");
    Register(settings.ObstacleTemplate_3, obstacles, "Obstacle_4");
    Register(settings.ObstacleTemplate_4, obstacles, "Obstacle_5");
    Register(settings.ObstacleTemplate_5, obstacles, "Obstacle_6");
    Register(settings.ObstacleTemplate_6, obstacles, "Obstacle_7");
    Register(settings.ObstacleTemplate_7, obstacles, "Obstacle_8");
    // The pool keeps a reference to the list passed here and appends each object it creates, so
    // the caller's vectors must outlive the factory.
    Register(settings.MobTemplate, levelView.MobsContainer(), "Mob", &mobs);
    Register(settings.EggTemplate, levelView.EggContainer(), "Egg", &eggs);
    // Gems and keys share a container but not a pool or a list.
    Register(settings.GemTemplate, levelView.ItemsContainer(), "Gem", &gems);
    Register(settings.KeyTemplate, levelView.ItemsContainer(), "Key", &keys);
    Register(settings.PainterTemplate, levelView.ObstacleContainer(), "Painter", &painters);
    Register(settings.RotatingCircleTemplate, obstacles, "RotatingCircle", &rotatingCircles);
    Register(settings.LavaTemplate, levelView.LavaContainer(), "Lava", &lavas);
    Register(settings.LavaColliderTemplate, levelView.LavaContainer(), "LavaCollider", &lavaColliders);
}

Obstacles::ObstacleView& ObjectsFactory::InstantiateObstacle(int kind)
{
    using namespace Obstacles;
    // Instantiate needs its type at compile time, so a kind known only at run time is mapped by
    // hand. A new obstacle type needs a case here as well as its registration above.
    switch (kind) {
    case 1: return Instantiate<ObstacleView_1>();
    case 2: return Instantiate<ObstacleView_2>();
    case 3: return Instantiate<ObstacleView_3>();
    case 4: return Instantiate<ObstacleView_4>();
    case 5: return Instantiate<ObstacleView_5>();
    case 6: return Instantiate<ObstacleView_6>();
    case 7: return Instantiate<ObstacleView_7>();
    default: return Instantiate<ObstacleView_0>();
    }
}

void ObjectsFactory::Clear()
{
    // Only the objects go back; the pools stay registered, so the next level can be built from
    // them straight away. Going through _order rather than the map by type keeps the sequence
    // fixed by the constructor.
    for (const auto& factory : _order)
        factory->Clear();
}

} // namespace Game::Services

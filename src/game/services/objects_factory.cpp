#include "game/services/objects_factory.h"

namespace Game::Services {

using namespace Views::Gameplay;

ObjectsFactory::ObjectsFactory(LevelView& levelView, Configs::TemplatesSettings& settings,
                               std::vector<MobView*>& mobs, std::vector<GemView*>& gems)
    : _settings(settings)
{
    Engine::Entity& path = levelView.PathContainer();
    Register(settings.ArenaTemplate, path, "Arena");
    Register(settings.bigArenaTemplate, path, "ArenaBig");
    Register(settings.RoadTemplate, path, "Road");
    Register(settings.CircleTemplate, path, "Circle");
    Register(settings.StartCircleTemplate, path, "StartCircle");
    Register(settings.MobTemplate, levelView.MobsContainer(), "Mob", &mobs);
    Register(settings.GemTemplate, levelView.ItemsContainer(), "Gem", &gems);
}

void ObjectsFactory::Clear()
{
    for (const auto& factory : _order)
        factory->Clear();
}

} // namespace Game::Services

#include "scenes/startup.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "game/data/game_flags.h"
#include "game/data/level_checks.h"
#include "host/stand_in.h"
#include "scenes/loader/loader_scene.h"
#include "scenes/main/main_scene.h"

namespace GameScenes {

std::string RegisterScenes(const StartupOptions& options)
{
    using Game::DataTypes::GameFlags;
    GameFlags::IsDevVersion = options.isDeveloperBuild;
    GameFlags::IsReleaseVersion = !options.isDeveloperBuild;
    GameFlags::IsChineseVersion = options.isChineseEdition;

    Host::InstallStandIn(options.hostFile.empty() ? Engine::Resources::FilePath("hosts/default.json")
                                                  : options.hostFile);
    // The levels and the builder's settings, checked before anything is played.
    Game::ValidateLevels(*Engine::Resources::Load<Game::DataTypes::LevelsData>("levels"),
                         *Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>(),
                         *Game::Configs::LoadSettings<Game::Configs::HeroSettings>());
    Engine::Scenes::Register(LoaderSceneName, BuildLoaderScene);
    Engine::Scenes::Register(MainSceneName, BuildMainScene);
    return LoaderSceneName;
}

} // namespace GameScenes

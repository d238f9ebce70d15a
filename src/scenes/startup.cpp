/*
 * Covers what a program does before its first scene: checking the command line, choosing and
 * claiming a data folder, then setting up the game. The command line and folder checks report a
 * problem as text and leave the reaction to the caller, whereas RegisterScenes lets exceptions
 * out. RegisterScenes validates the levels before it registers a scene, so a database the game
 * refuses leaves no scene registered.
 */
#include "scenes/startup.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "game/data/game_flags.h"
#include "game/data/level_checks.h"
#include "host/stand_in.h"
#include "scenes/capture/capture_scenes.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/loader/loader_scene.h"
#include "scenes/main/main_scene.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace GameScenes {

std::string CheckCommandLine(const std::string& size, const std::string& assetsFolder,
                             const std::string& hostFile, Engine::Vec2& pixels)
{
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "540x960" fills two fields and passes, "540x960p" fills
    // three and "540" only one, so both are refused.
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0)
        return fmt::format("--size wants WxH in pixels, such as 540x960, not \"{}\"", size);
    if (!std::filesystem::is_directory(assetsFolder))
        return fmt::format("--assets: there is no folder {}", assetsFolder);
    if (!hostFile.empty() && !Engine::Files::Exists(hostFile))
        return fmt::format("--host: there is no file {}", hostFile);
    // Written only once every check has passed; on a problem the caller's value is untouched.
    pixels = Engine::Vec2(width, height);
    return {};
}

std::string ClaimDataFolder(const std::string& folder)
{
    if (Engine::Files::HoldFolder(folder, "tolvane.lock"))
        return {};
    return fmt::format("another copy is running on the data folder {}; close it, or give another --data-dir",
                       folder);
}

std::string DefaultDataFolder(const std::string& program)
{
    // A variable that is set but empty counts as unset, otherwise the path would start at the root
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/" + program;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + program;
    return program;
}

std::string RegisterScenes(const StartupOptions& options)
{
    using Game::DataTypes::GameFlags;
    GameFlags::IsDevVersion = options.isDeveloperBuild;
    GameFlags::IsReleaseVersion = !options.isDeveloperBuild;
    GameFlags::IsChineseVersion = options.isChineseEdition;

    Host::InstallStandIn(options.hostFile.empty() ? Engine::Resources::FilePath("hosts/default.json")
                                                  : options.hostFile);
    // The levels and the builder's settings, checked before anything is played.
    const auto validate = [] {
        Game::ValidateLevels(*Engine::Resources::Load<Game::DataTypes::LevelsData>("levels"),
                             *Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>(),
                             *Game::Configs::LoadSettings<Game::Configs::HeroSettings>());
    };
    if (options.isAuthoringTool) {
        // Only a FileError becomes a warning here; any other exception still leaves the function,
        // as it does for the game.
        try {
            validate();
        } catch (const Engine::FileError& error) {
            Engine::Log::Warning("The game would refuse this level database: {}", error.what());
        }
        Engine::Scenes::Register(EditorSceneName, BuildEditorScene);
    } else {
        validate();
    }
    Engine::Scenes::Register(LoaderSceneName, BuildLoaderScene);
    Engine::Scenes::Register(MainSceneName, BuildMainScene);
    RegisterCaptureScenes();
    return LoaderSceneName;
}

} // namespace GameScenes

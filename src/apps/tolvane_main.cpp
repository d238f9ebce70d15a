// The game as it is on a phone, in a portrait window on the desktop.

#include "engine/app/application.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log_output.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "scenes/startup.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {

struct Options {
    std::string dataFolder;
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string hostFile;
    std::string size = "540x960";
    bool isVerbose = false;
    bool isDeveloperBuild = false;
    std::string edition = "china";
};

std::string DefaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/tolvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tolvane";
    return "tolvane";
}

[[noreturn]] void Refuse(const std::string& problem)
{
    fmt::print(stderr, "tolvane: {}\n", problem);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    options.dataFolder = DefaultDataFolder();
    bool wantsVersion = false;
    CLI::App cli("Tolvane: run down the road, grow on your colour, break the walls, punch the boss.",
                 "tolvane");
    cli.add_option("--data-dir", options.dataFolder, "where the preferences and the log are kept")
        ->capture_default_str();
    cli.add_option("--assets", options.assetsFolder, "the game's assets folder")->capture_default_str();
    cli.add_option("--host", options.hostFile, "what the stand-in SDK answers, a JSON file of assets/hosts");
    cli.add_option("--size", options.size, "the window's size in pixels, WxH")->capture_default_str();
    cli.add_flag("--verbose", options.isVerbose, "show the whole log on the terminal");
    cli.add_flag("--version", wantsVersion, "print the version and stop");
    cli.add_flag("--developer", options.isDeveloperBuild, "run as a developer build");
    cli.add_option("--edition", options.edition, "which edition to run")
        ->check(CLI::IsMember({"china", "global"}))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        Refuse(fmt::format("{} (see --help)", error.what()));
    }
    if (wantsVersion) {
        fmt::print("tolvane {}\n", Device::Version());
        return 0;
    }

    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(options.size.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 ||
        height <= 0)
        Refuse(fmt::format("--size wants WxH in pixels, such as 540x960, not \"{}\"", options.size));
    if (!std::filesystem::is_directory(options.assetsFolder))
        Refuse(fmt::format("--assets: there is no folder {}", options.assetsFolder));
    if (!options.hostFile.empty() && !Files::Exists(options.hostFile))
        Refuse(fmt::format("--host: there is no file {}", options.hostFile));

    const std::string logPath = options.dataFolder + "/tolvane.log";
    Files::MakeFolderOf(logPath);
    LogOutput log(logPath, options.isVerbose);
    Log::Info("Tolvane {}: {} edition{}", Device::Version(), options.edition,
              options.isDeveloperBuild ? ", developer build" : "");

    Application application({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .language = Device::UserLanguage()});
    Application::QuitOnSignals();
    try {
        Window window({.title = "Tolvane", .size = Vec2(width, height)});
        std::string first;
        try {
            first = GameScenes::RegisterScenes({.hostFile = options.hostFile,
                                                .isDeveloperBuild = options.isDeveloperBuild,
                                                .isChineseEdition = options.edition == "china"});
        } catch (const FileError& error) {
            Refuse(error.what());
        }
        Engine::Scenes::Load(first, LoadMode::Single);
        window.Run(application);
    } catch (const WindowError& error) {
        fmt::print(stderr, "tolvane: {}\n", error.what());
        return 1;
    }
    return 0;
}

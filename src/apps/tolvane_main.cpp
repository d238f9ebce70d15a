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

using namespace Engine;

namespace {

// The size has a fixed default here, since this program always opens the game's own start scene
// and has no --scene option to choose by.
struct Options {
    std::string dataFolder;
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string hostFile;
    std::string size = "540x960";
    bool isVerbose = false;
    bool isDeveloperBuild = false;
    std::string edition = "china";
};

// For problems the user can mend by changing the command line or the files it names. The process
// stops inside the call, so callers need no return after it, and destructors of main's locals do
// not run.
[[noreturn]] void Refuse(const std::string& problem)
{
    fmt::print(stderr, "tolvane: {}\n", problem);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Must precede the add_option calls, which bind to this field and capture its present value
    // for --help.
    options.dataFolder = GameScenes::DefaultDataFolder("tolvane");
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
    // One flag with two effects further down: the window passes all keys on, and the scenes are
    // registered as a developer build.
    cli.add_flag("--developer", options.isDeveloperBuild,
                 "run as a developer build, which also hears the developer's keys (4: a special character)");
    cli.add_option("--edition", options.edition, "which edition to run")
        ->check(CLI::IsMember({"china", "global"}))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is not an error: CLI11 prints it and its exit code is returned. This handler stands
        // before the ParseError one because that base class would catch it too.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        Refuse(fmt::format("{} (see --help)", error.what()));
    }
    if (wantsVersion) {
        fmt::print("tolvane {}\n", Device::Version());
        return 0;
    }

    Vec2 screenSize;
    // An empty string means that the arguments can be used. Only then does screenSize go on to the
    // window, so this call cannot be moved below it.
    if (const std::string problem =
            GameScenes::CheckCommandLine(options.size, options.assetsFolder, options.hostFile, screenSize);
        !problem.empty())
        Refuse(problem);

    // Claimed before the log is opened, because the log lies in this folder. A failure is reported
    // on stderr for the same reason, and gives 1 rather than the 2 of a bad command line.
    if (const std::string problem = GameScenes::ClaimDataFolder(options.dataFolder); !problem.empty()) {
        fmt::print(stderr, "tolvane: {}\n", problem);
        return 1;
    }
    const std::string logPath = options.dataFolder + "/tolvane.log";
    // Takes the path of the file, not of the folder, and runs before LogOutput is given that path.
    Files::MakeFolderOf(logPath);
    LogOutput log(logPath, options.isVerbose);
    Log::Info("Tolvane {}: {} edition{}", Device::Version(), options.edition,
              options.isDeveloperBuild ? ", developer build" : "");

    // isAuthoringTool is left out here and so keeps its default, as it does in the RegisterScenes
    // call below.
    Application application({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .language = Device::UserLanguage()});
    Application::QuitOnSignals();
    try {
        Window window({.title = "Tolvane", .size = screenSize, .passesAllKeys = options.isDeveloperBuild});
        std::string first;
        // The inner handler turns a file that cannot be used into status 2, while a WindowError
        // passes on to the outer one and gives 1. Here the window is already open when the scenes
        // are registered.
        try {
            first = GameScenes::RegisterScenes({.hostFile = options.hostFile,
                                                .isDeveloperBuild = options.isDeveloperBuild,
                                                .isChineseEdition = options.edition == "china"});
        } catch (const FileError& error) {
            Refuse(error.what());
        }
        // The start scene is whatever registration returned, so loading has to follow it, and it
        // must be loaded before Run takes over.
        Engine::Scenes::Load(first, LoadMode::Single);
        window.Run(application);
    } catch (const WindowError& error) {
        fmt::print(stderr, "tolvane: {}\n", error.what());
        return 1;
    }
    return 0;
}

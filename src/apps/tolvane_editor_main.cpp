// The authoring tool: the level editor and the game as a developer build, in a landscape window with
// the keyboard and the mouse.

#include "engine/app/application.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log_output.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "scenes/editor/editor_levels_file.h"
#include "scenes/startup.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

using namespace Engine;

namespace {

// Each initial value here is what stays when its option is absent, because CLI11 writes into a
// bound variable only when the option was given. An empty size therefore means that none was asked
// for, and main picks one by scene after parsing.
struct Options {
    std::string dataFolder;
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string hostFile;
    /// Landscape for the editor and the capture tools, portrait for the game.
    std::string size;
    bool isVerbose = false;
    std::string edition = "china";
    std::string scene = "editor";
};

// Ends the process with status 2, kept for a command line or files that cannot be used; main
// returns 1 when the data folder cannot be claimed or the window fails. std::exit does not unwind
// the stack, so main's local objects are not destroyed on this path.
[[noreturn]] void Refuse(const std::string& problem)
{
    fmt::print(stderr, "tolvane-editor: {}\n", problem);
    std::exit(2);
}

/// The scene that an option of --scene names; "main" starts the game as it starts on a phone.
std::string SceneFor(const std::string& option, const std::string& gameStart)
{
    // gameStart is known only once the scenes are registered, so the table is built in the call.
    // An unknown option gives an empty string, which main takes as a refusal.
    const std::map<std::string, std::string> scenes = {{"editor", "Editor"},
                                                       {"main", gameStart},
                                                       {"hat-icons", "HatIcons"},
                                                       {"ragdoll", "Ragdoll"},
                                                       {"wall", "Wall"}};
    const auto found = scenes.find(option);
    return found == scenes.end() ? std::string() : found->second;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Set before the options are declared, since capture_default_str copies the value as it stands
    // at that moment into the help text.
    options.dataFolder = GameScenes::DefaultDataFolder("tolvane-editor");
    bool wantsVersion = false;
    CLI::App cli("Tolvane's authoring tool: lay out levels, play them, and look at the game's parts.",
                 "tolvane-editor");
    cli.add_option("--data-dir", options.dataFolder, "where the editor's preferences and log are kept")
        ->capture_default_str();
    cli.add_option("--assets", options.assetsFolder, "the game's assets folder")->capture_default_str();
    cli.add_option("--host", options.hostFile, "what the stand-in SDK answers, a JSON file of assets/hosts");
    cli.add_option("--size", options.size,
                   "the window's size in pixels, WxH (1600x900; 540x960 for the game)");
    cli.add_flag("--verbose", options.isVerbose, "show the whole log on the terminal");
    cli.add_flag("--version", wantsVersion, "print the version and stop");
    // The check makes parsing fail for other values, so the later comparison with "china" can only
    // mean "global" when it is false.
    cli.add_option("--edition", options.edition, "which edition to run")
        ->check(CLI::IsMember({"china", "global"}))
        ->capture_default_str();
    // Has no membership check here: the name is tested after registration, when it is known which
    // scenes exist.
    cli.add_option("--scene", options.scene, "what to open: editor, main, hat-icons, ragdoll or wall")
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end as a refusal with status 2.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        Refuse(fmt::format("{} (see --help)", error.what()));
    }
    // Answered before the data folder is claimed or a log is opened, so asking for the version
    // leaves no files behind.
    if (wantsVersion) {
        fmt::print("tolvane-editor {}\n", Device::Version());
        return 0;
    }

    // Depends on --scene, so it can only be settled after parsing: "--scene main" alone gives
    // 540x960, while "--scene wall" gives 1600x900. A size given by the user is kept in either
    // case.
    if (options.size.empty())
        options.size = options.scene == "main" ? "540x960" : "1600x900";
    Vec2 screenSize;
    // Size, assets folder and host file are checked together before anything is opened; the window
    // later takes its size from screenSize, which is set nowhere else.
    if (const std::string problem =
            GameScenes::CheckCommandLine(options.size, options.assetsFolder, options.hostFile, screenSize);
        !problem.empty())
        Refuse(problem);

    if (const std::string problem = GameScenes::ClaimDataFolder(options.dataFolder); !problem.empty()) {
        fmt::print(stderr, "tolvane-editor: {}\n", problem);
        return 1;
    }
    const std::string logPath = options.dataFolder + "/tolvane.log";
    Files::MakeFolderOf(logPath);
    // Declared before the application and the window, so it is destroyed after them and is still
    // there while they shut down.
    LogOutput log(logPath, options.isVerbose);
    Log::Info("Tolvane's authoring tool {}: {} edition, scene {}", Device::Version(), options.edition,
              options.scene);

    Application application({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .isAuthoringTool = true,
                             .language = Device::UserLanguage()});
    Application::QuitOnSignals();
    // The authoring tool keeps the level database that its designers save.
    LevelEditor::Controllers::EditorLevelsFileController::KeepFileIn(options.assetsFolder);
    std::string first;
    try {
        // Has to run before SceneFor and IsRegistered: it yields the scene that "main" stands for
        // and fills the registry that the next check asks.
        first = GameScenes::RegisterScenes({.hostFile = options.hostFile,
                                            .isDeveloperBuild = true,
                                            .isChineseEdition = options.edition == "china",
                                            .isAuthoringTool = true});
    } catch (const FileError& error) {
        Refuse(error.what());
    }
    const std::string scene = SceneFor(options.scene, first);
    // Two cases end here: a name that the table lacks, and a name in the table whose scene was not
    // registered in this run.
    if (scene.empty() || !Scenes::IsRegistered(scene))
        Refuse(fmt::format("--scene: there is no scene \"{}\" (editor, main, hat-icons, ragdoll or wall)",
                           options.scene));
    try {
        // The window lives only inside this block, so it is gone before the application is
        // destroyed. A WindowError from opening, loading or running ends with status 1.
        Window window({.title = "Tolvane editor", .size = screenSize, .passesAllKeys = true});
        Scenes::Load(scene, LoadMode::Single);
        window.Run(application);
    } catch (const WindowError& error) {
        fmt::print(stderr, "tolvane-editor: {}\n", error.what());
        return 1;
    }
    return 0;
}

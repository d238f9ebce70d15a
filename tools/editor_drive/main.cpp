// The editor's driver: runs the authoring tool's level editor in a window off screen, as fast as it
// can, and works it through the mouse and the keyboard alone, following a scenario (editor_drive.h) or
// at random.

#include "autoplay.h"
#include "editor_drive.h"
#include "engine/app/application.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_output.h"
#include "engine/core/time.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "observer.h"
#include "scenes/editor/editor_levels_file.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/startup.h"
#include "script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Engine;

namespace {

// The values set here are the defaults; those with capture_default_str also appear in --help.
struct Options {
    std::string scriptFile;
    std::string dataFolder;
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string hostFile;
    std::string size = "960x540";
    // Seeds both the random hands and the player that plays the play-tests.
    unsigned seed = 1;
    std::string shotsFolder;
    // Zero means that a scenario is followed; above zero, the run ends once this many events have
    // been done.
    long randomEvents = 0;
};

/// Simulated seconds after which a scenario that has not ended counts as stuck.
constexpr double LongestSeconds = 600;

// Ends the process with status 2, for a run that cannot start; a run that starts and then fails
// returns 1 from main. std::exit does not unwind main, so the destructors of its local objects do
// not run.
[[noreturn]] void Refuse(const std::string& problem)
{
    fmt::print(stderr, "tolvane-editor-drive: {}\n", problem);
    std::exit(2);
}

// Every name brings its own leading space, so the result goes straight after the colon in the
// failure message and is empty when no button is shown.
std::string Shown(const Autoplay::Sight& sight)
{
    std::string shown;
    for (const Ui::Button* button : sight.buttons)
        shown += " " + button->GetEntity().Name();
    return shown;
}

} // namespace

// Setup goes from the options to the log, the application, the scenes and window, and then the
// scenario. After that, one loop runs the editor frame by frame until one of the returns inside it
// gives the exit status.
int main(int argc, char** argv)
{
    Options options;
    CLI::App cli("Works Tolvane's level editor by mouse and keys alone, following a scenario.",
                 "tolvane-editor-drive");
    auto* scriptOption = cli.add_option("--script", options.scriptFile, "the scenario to follow");
    // PositiveNumber turns down 0, the value that stands for scenario mode, and excludes makes it
    // an error to name both modes.
    cli.add_option("--random", options.randomEvents,
                   "instead of a scenario, this many random clicks, drags, wheel turns and keys, with "
                   "play-tests and saves among them (the seed chooses them)")
        ->check(CLI::PositiveNumber)
        ->excludes(scriptOption);
    cli.add_option("--data-dir", options.dataFolder, "the editor's preferences and log")->required();
    cli.add_option("--assets", options.assetsFolder, "the assets folder, whose levels.json a save writes")
        ->capture_default_str();
    cli.add_option("--host", options.hostFile, "what the stand-in SDK answers, a JSON file of assets/hosts");
    cli.add_option("--size", options.size, "the editor's window in pixels, WxH")->capture_default_str();
    cli.add_option("--seed", options.seed, "the player's seed during play-tests")->capture_default_str();
    cli.add_option("--shots", options.shotsFolder,
                   "write a PNG of the window after every step into the folder");
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; the other way
        // round, --help would be refused with status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        Refuse(fmt::format("{} (see --help)", error.what()));
    }
    const bool isRandom = options.randomEvents > 0;
    if (!isRandom && options.scriptFile.empty())
        Refuse("--script or --random is required (see --help)");
    // CheckCommandLine fills this in and reports a problem as text; an empty text means that the
    // options will do.
    Vec2 screenSize;
    if (const std::string problem =
            GameScenes::CheckCommandLine(options.size, options.assetsFolder, options.hostFile, screenSize);
        !problem.empty())
        Refuse(problem);

    const std::string logPath = options.dataFolder + "/tolvane.log";
    Files::MakeFolderOf(logPath);
    LogOutput log(logPath, false);
    // Declared before the listener that refers to it, so that it outlives it. Only the first error
    // is kept, as later ones may just follow from it; the loop looks at it after each frame, so an
    // error logged during setup also ends the run.
    std::string firstError;
    Log::Listener errorCatcher([&firstError](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && firstError.empty())
            firstError = message;
    });

    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads the two variables above when it starts, so they are set first. The audio driver
    // gives way to one already set in the environment (overwrite 0), while the video driver is
    // forced to be off screen (overwrite 1).
    Application application({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .isAuthoringTool = true,
                             .language = Device::UserLanguage()});
    Application::QuitOnSignals();
    LevelEditor::Controllers::EditorLevelsFileController::KeepFileIn(options.assetsFolder);
    std::unique_ptr<Window> window;
    try {
        GameScenes::RegisterScenes({.hostFile = options.hostFile,
                                    .isDeveloperBuild = true,
                                    .isChineseEdition = true,
                                    .isAuthoringTool = true});
        window = std::make_unique<Window>(
            WindowOptions{.title = "Tolvane editor", .size = screenSize, .passesAllKeys = true});
    } catch (const FileError& error) {
        Refuse(error.what());
    } catch (const WindowError& error) {
        Refuse(error.what());
    }

    // The scenario's commands keep referring to this, so it is declared before the script and
    // destroyed after it.
    EditorDrive::Play play;
    // Stays empty in random mode; from here on the loop tells the two modes apart by it.
    std::optional<Autoplay::Script> script;
    if (!isRandom) {
        try {
            script = Autoplay::Script::Read(options.scriptFile, EditorDrive::EditorCommands(play));
        } catch (const std::runtime_error& error) {
            Refuse(error.what());
        }
        script->Store();
    }
    EditorDrive::RandomHands randomHands(options.seed);
    long events = 0;
    if (!options.shotsFolder.empty())
        std::filesystem::create_directories(options.shotsFolder);
    Scenes::Load("Editor", LoadMode::Single);

    Autoplay::Player player(Autoplay::Style::Good, options.seed);
    player.LeaveShopping();
    Autoplay::Hands hands(Autoplay::Hands::Kind::Mouse);
    int attempts = 0;
    // The game model already being observed. It is only compared with the current one, never
    // followed, so it does no harm if that scene has gone.
    const Game::Models::GameModel* game = nullptr;
    bool hasFocus = true;
    std::string lastStep;
    for (long frame = 0;; ++frame) {
        // The window changes its size for a play-test, and the screen with it.
        const Autoplay::Sight sight = Autoplay::Look(window->DrawableSize());
        // True once for each new game scene, so its contexts get one observer each and an attempt
        // is not counted again on every frame.
        if (sight.model && sight.model != game) {
            // A play-test's game scene: how its attempts end.
            game = sight.model;
            for (Game::GameplayContext* context : Scenes::FindAll<Game::GameplayContext>()) {
                auto observer = std::make_shared<Autoplay::Observer>();
                observer->won = [&play] { play.isWon = true; };
                // Captures by reference: the results land in main's own play and attempts, which
                // the script reads. A win sets isWon and the attempt's end clears it, so it holds
                // just between the two.
                observer->attemptEnded = [&](const std::string& result, const std::string&) {
                    play.lastResult = result;
                    play.isWon = false;
                    ++attempts;
                };
                context->RootController()->AddController(observer);
            }
        }
        // Forgetting the model matters when the next play-test's model happens to lie at the same
        // address: it still counts as new. A win whose attempt never reported its end is dropped
        // here too.
        if (!sight.model) {
            game = nullptr;
            play.isWon = false;
        }

        hands.BeginFrame();
        // The script may change this copy; the application hears of it only when it differs from
        // the last frame's.
        bool focus = hasFocus;
        if (script)
            script->Act(sight, hands, player, focus, attempts);
        else if (randomHands.Act(sight, hands))
            ++events;
        if (focus != hasFocus) {
            hasFocus = focus;
            application.SetFocus(hasFocus);
        }
        // Drawn only for a picture: the editor lays its screens out all the same, and runs many times
        // faster undrawn.
        const float frameTime = 1.0f / static_cast<float>(std::max(Time::TargetFrameRate(), 1));
        // Read after the hands have acted, so a change shows in the same frame. In random mode the
        // first value is "0", which differs from the empty lastStep, so frame 0 gets a picture as
        // well.
        const std::string step = script ? script->Position() : std::to_string(events);
        if (!options.shotsFolder.empty() && step != lastStep) {
            lastStep = step;
            window->Frame(application, frameTime);
            // Named by frame, not by step, and padded so that names sort in running order: frame
            // 42 gives 000042.png.
            ScreenCapture::Save(fmt::format("{}/{:06}.png", options.shotsFolder, frame));
            application.SetDrawing({});
        } else {
            window->ProcessEvents(application);
            // The time step comes from the target rate, not from a clock: at 60 frames a second it
            // is 1/60 s, however quickly the frame was worked out.
            application.Frame(frameTime);
        }
        // Comes before the tests for success, so an error logged in the very last frame still
        // fails the run.
        if (!firstError.empty()) {
            fmt::print(stderr, "tolvane-editor-drive: the editor logged an error: {} (see {})\n", firstError,
                       logPath);
            return 1;
        }
        if (!script) {
            if (events >= options.randomEvents) {
                fmt::print("{{\"random\":\"done\",\"events\":{},\"frames\":{}}}\n", events, frame);
                return 0;
            }
            // Random hands never close the window; a play-test's game may still ask to quit, as its back
            // key does, and the editor plays on.
            if (application.ShouldQuit() && !Device::Get().isQuitRequested) {
                fmt::print(stderr, "tolvane-editor-drive: stopped by a signal after {} events\n", events);
                return 1;
            }
            // Cleared every frame, since a request left standing would keep the test above from
            // ever noticing a signal.
            Device::Get().isQuitRequested = false;
            continue;
        }
        // The buttons listed are those seen at the start of this frame, the same sight that the
        // script acted on.
        if (!script->Failure().empty()) {
            fmt::print(stderr, "tolvane-editor-drive: {}; the buttons shown:{}\n", script->Failure(),
                       Shown(sight));
            return 1;
        }
        // A scenario may end by closing the window.
        if (script->IsDone()) {
            fmt::print("{{\"script\":\"done\",\"frames\":{}}}\n", frame);
            return 0;
        }
        // Has to follow the IsDone test: a scenario whose last step is quit leaves the editor
        // quitting too, and would otherwise be reported as a failure.
        if (application.ShouldQuit() || Device::Get().isQuitRequested) {
            fmt::print(stderr, "tolvane-editor-drive: the editor quit before the scenario's end\n");
            return 1;
        }
        // Counts the editor's time, not the wall clock: at 60 frames a second the limit is about
        // 36000 frames. Random runs never get here; their event count ends them.
        if (Time::UnscaledNow() > LongestSeconds) {
            fmt::print(stderr, "tolvane-editor-drive: the scenario has not ended in {} s, at {}\n",
                       LongestSeconds, script->Position());
            return 1;
        }
    }
}

// The automatic player: plays the real game, from the loader on, as fast as it can, acting only as a
// player would, and prints one JSON line for each finished attempt.

#include "autoplay.h"
#include "engine/app/application.h"
#include "engine/core/calendar.h"
#include "engine/core/device.h"
#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_output.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "observer.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/startup.h"
#include "script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

using namespace Engine;

namespace {

struct Options {
    int levels = 0;
    long frames = 0;
    int startLevel = -1;
    std::string player = "good";
    unsigned seed = 1;
    std::string shotsFolder;
    long shotsEvery = 0;
    std::string revive;
    bool offersCharacters = false;
    bool takesCharacters = false;
    std::string size = "540x960";
    std::string dataFolder;
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string hostFile;
    std::string edition = "china";
    std::string scriptFile;
    float frameTime = 0;
    std::string clock;
    std::string pace;
};
/// A person's hands: at most six taps a second, each answering what was seen a quarter second before.
constexpr Autoplay::Pace HumanPace{.pressGap = 1.0 / 6, .reaction = 0.25};
/// Simulated real seconds without anything moving the game on, after which the run counts as stuck.
constexpr double StallSeconds = 120;

[[noreturn]] void Refuse(const std::string& problem)
{
    fmt::print(stderr, "tolvane-autoplay: {}\n", problem);
    std::exit(2);
}

std::string FreshDataFolder()
{
    const auto folder = std::filesystem::temp_directory_path() /
                        fmt::format("tolvane-autoplay-{}-{}", ::getpid(),
                                    std::chrono::steady_clock::now().time_since_epoch().count());
    return folder.string();
}

/// One run of a level, from its start to the end of its popups.
struct Attempt {
    int level = 0;
    std::string type;
    double start = 0;
    std::string result;
    std::string after;
    double seconds = 0;
    double reportAt = 0;
    /// The special character's ability that the run started with, and the guide it opened.
    Game::Models::SpecialAbility ability = Game::Models::SpecialAbility::None;
    int guide = -1;
    /// The upgrades' levels at the start, and what the gems could buy while the hero stood before it:
    /// "kick", "multiplier", "hat".
    int kickLevel = 0;
    int multiplierLevel = 0;
    std::vector<std::string> affordable;
    /// Whether the finish flight showed the record wall, and reached the end wall.
    bool sawRecordWall = false;
    bool reachedEndWall = false;
    /// The multiplier that the boss's flight reached.
    float reached = 1;
};

/// The JSON list of the words.
std::string List(const std::vector<std::string>& words)
{
    std::string list;
    for (const std::string& word : words)
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ",", word);
    return "[" + list + "]";
}

/// The phase of play that a picture is taken of: the level, the hero's state, rage mode and the popups'
/// buttons.
std::string Phase(const Autoplay::Sight& sight)
{
    std::string phase =
        sight.model ? fmt::format("{} {} {}{}", sight.model->Level, EnumName(sight.model->LevelType),
                                  EnumName(sight.model->HeroState), sight.model->IsRageMode ? " rage" : "")
                    : "loading";
    // The big boss's fight has phases of its own: its punches, tiring, beating and fall, and the
    // tutorial's prompts.
    if (sight.model && sight.model->IsBigBossMode())
        phase += fmt::format(" {} {}", EnumName(sight.model->BigBossState),
                             EnumName(sight.model->BigBossTutorialStep));
    // Each camera of the rig, as it takes over.
    if (sight.camera)
        phase += fmt::format(" camera {}", EnumName(*sight.camera));
    if (sight.isPopupOpen)
        for (const Ui::Button* button : sight.buttons)
            phase += " " + button->GetEntity().Name();
    // Lava alongside, a key just ahead and the hero's colour after a painter are worth a look too.
    if (sight.model && sight.model->HeroState == Game::Constants::HeroState::Running) {
        phase += fmt::format(" {}", EnumName(sight.model->HeroColor));
        if (std::ranges::any_of(sight.lava, [](const auto& area) { return area.z.x < 2 && area.z.y > 0; }))
            phase += " lava";
        if (sight.key && sight.key->y < 14)
            phase += " key";
    }
    // Each obstacle as the hero comes up to it, shot once it is close.
    if (sight.model)
        for (size_t i = 0; i < sight.obstacles.size(); ++i) {
            const float ahead = sight.obstacles[i]->GetEntity().Position().z - sight.model->HeroPosition.z;
            if (ahead > 0 && ahead < 17)
                phase += fmt::format(" obstacle {} kind {}", i, sight.obstacles[i]->Type);
        }
    return phase;
}

/// What the game stands at, to tell a stuck game from one that moves on. The hero's place is left out:
/// a hero that runs on past the end of the road forever is stuck too.
std::string Stamp(const Autoplay::Sight& sight)
{
    if (!sight.model)
        return sight.isLoading ? "loading" : "no game";
    const Game::Models::GameModel& model = *sight.model;
    return fmt::format("{} {} {} {} {} {}", model.Level, EnumName(model.LevelType), EnumName(model.HeroState),
                       model.HeroLevel, model.GemsBalance, sight.buttons.size());
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App cli("Plays Tolvane from the loader on, as a player would, and reports each attempt.",
                 "tolvane-autoplay");
    cli.add_option("--levels", options.levels, "stop after this many finished attempts");
    cli.add_option("--frames", options.frames, "stop after this many frames");
    cli.add_option("--start-level", options.startLevel, "the stored level to start from (counts from 0)");
    cli.add_option("--player", options.player, "how to play")
        ->check(CLI::IsMember({"good", "idle", "random"}))
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "one seed gives one run")->capture_default_str();
    cli.add_option("--shots", options.shotsFolder, "write a PNG of each phase and popup into the folder");
    cli.add_option("--revive", options.revive, "take the revive offer for a video, or decline it at once")
        ->check(CLI::IsMember({"take", "decline"}));
    cli.add_flag("--offer-characters", options.offersCharacters,
                 "press the developer's key 4 before each run, which offers a special character");
    cli.add_flag("--take-characters", options.takesCharacters,
                 "take the special characters offered for a video too");
    cli.add_option("--shots-every", options.shotsEvery, "with --shots, also a PNG every this many frames");
    cli.add_option("--size", options.size, "the size of the screen that --shots draws, WxH")
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataFolder,
                   "where the preferences and the log are kept (default: new)");
    cli.add_option("--assets", options.assetsFolder, "the game's assets folder")->capture_default_str();
    cli.add_option("--host", options.hostFile, "what the stand-in SDK answers, a JSON file of assets/hosts");
    cli.add_option("--edition", options.edition, "which edition to run")
        ->check(CLI::IsMember({"china", "global"}))
        ->capture_default_str();
    cli.add_option("--script", options.scriptFile,
                   "follow a scenario of touches and checks, the player playing where it says play");
    cli.add_option("--frame-time", options.frameTime,
                   "the real seconds that each frame takes at least, as on a slow device")
        ->check(CLI::Range(0.0f, 0.25f));
    cli.add_option("--pace", options.pace,
                   "hold the player to a pace: human is six taps a second at most, each a quarter second "
                   "after what it answers")
        ->check(CLI::IsMember({"human"}));
    cli.add_option("--clock", options.clock,
                   "for tests: the local date and time at which the game's calendar starts, "
                   "YYYY-MM-DDTHH:MM:SS");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        Refuse(fmt::format("{} (see --help)", error.what()));
    }
    Vec2 screenSize;
    if (const std::string problem =
            GameScenes::CheckCommandLine(options.size, options.assetsFolder, options.hostFile, screenSize);
        !problem.empty())
        Refuse(problem);
    if (options.dataFolder.empty())
        options.dataFolder = FreshDataFolder();

    if (const std::string problem = GameScenes::ClaimDataFolder(options.dataFolder); !problem.empty()) {
        fmt::print(stderr, "tolvane-autoplay: {}\n", problem);
        return 1;
    }
    const std::string logPath = options.dataFolder + "/tolvane.log";
    Files::MakeFolderOf(logPath);
    LogOutput log(logPath, false);
    int errors = 0;
    Log::Listener errorCounter([&errors](Log::Level level, std::string_view) {
        if (level == Log::Level::Error)
            ++errors;
    });

    // Nobody listens to an automatic player.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Application application({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .language = Device::UserLanguage()});
    // After the application has begun its run, which starts every source of chance afresh.
    Random::SeedRun(static_cast<int>(options.seed));
    Application::QuitOnSignals();
    std::unique_ptr<Window> window;
    if (!options.shotsFolder.empty()) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<Window>(WindowOptions{.size = screenSize, .isResizable = false});
        } catch (const WindowError& error) {
            Refuse(error.what());
        }
        std::filesystem::create_directories(options.shotsFolder);
    }

    if (!options.clock.empty()) {
        std::string text = options.clock;
        std::ranges::replace(text, 'T', ' ');
        const std::optional<DateTime> start = DateTime::Parse(text);
        if (!start)
            Refuse(fmt::format("--clock {}: not a date and time", options.clock));
        Calendar::Set(*start);
    }

    std::string first;
    try {
        first = GameScenes::RegisterScenes({.hostFile = options.hostFile,
                                            .isDeveloperBuild = false,
                                            .isChineseEdition = options.edition == "china"});
    } catch (const FileError& error) {
        Refuse(error.what());
    }
    if (options.startLevel >= 0) {
        // As a player who has come this far would have it stored.
        Game::Models::GameModel stored;
        stored.Level = options.startLevel;
        stored.SavePlayerState();
    }
    std::optional<Autoplay::Script> script;
    if (!options.scriptFile.empty()) {
        try {
            script = Autoplay::Script::Read(options.scriptFile);
        } catch (const std::runtime_error& error) {
            Refuse(error.what());
        }
        // An older install's data comes before the game reads it.
        script->Store();
    }
    Engine::Scenes::Load(first, LoadMode::Single);

    const auto style = options.player == "good"   ? Autoplay::Style::Good
                       : options.player == "idle" ? Autoplay::Style::Idle
                                                  : Autoplay::Style::Random;
    const auto revive = options.revive == "take"      ? Autoplay::Revive::Take
                        : options.revive == "decline" ? Autoplay::Revive::Decline
                                                      : Autoplay::Revive::AsStyle;
    Autoplay::Player player(style, options.seed, revive, options.offersCharacters || options.takesCharacters,
                            options.takesCharacters);
    if (script)
        player.LeaveShopping();

    Autoplay::Hands hands(options.pace == "human" ? HumanPace : Autoplay::Pace{});
    int attempts = 0;
    Attempt attempt;
    std::deque<Attempt> finished;
    // Gems that came into the balance since the last attempt was reported; what upgrades cost is not
    // taken off.
    int earnedGems = 0;
    int lastBalance = 0;
    // What the gems could buy while the hero stood before the coming run.
    std::vector<std::string> affordable;
    double lastProgress = 0;
    std::string lastStamp;
    std::string lastPhase;
    long shotAt = -1;
    bool hasFocus = true;
    std::shared_ptr<Autoplay::Observer> observer;
    const Game::Models::GameModel* model = nullptr;

    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        const Vec2 screen = window ? window->DrawableSize() : Device::Get().screenSize;
        const Autoplay::Sight sight = Autoplay::Look(screen);
        if (sight.model && sight.model != model) {
            // A new game scene: watch it from the end of its tree.
            model = sight.model;
            lastBalance = model->GemsBalance;
            for (Game::GameplayContext* context : Engine::Scenes::FindAll<Game::GameplayContext>()) {
                observer = std::make_shared<Autoplay::Observer>();
                observer->progressed = [&] { lastProgress = Time::UnscaledNow(); };
                observer->started = [&] {
                    attempt = {.level = model->Level,
                               .type = EnumName(model->LevelType),
                               .start = Time::UnscaledNow(),
                               .ability = model->CurSpecialAbility,
                               .kickLevel = model->KickLevel,
                               .multiplierLevel = model->MultiplierLevel,
                               .affordable = std::exchange(affordable, {})};
                };
                observer->guided = [&](int guide) { attempt.guide = guide; };
                observer->reachedEndWall = [&] { attempt.reachedEndWall = true; };
                observer->attemptEnded = [&](const std::string& result, const std::string& after) {
                    // The gems of a win fly into the balance after its popup: counted a little later.
                    attempt.result = result;
                    attempt.after = after;
                    attempt.seconds = Time::UnscaledNow() - attempt.start;
                    attempt.reportAt = Time::UnscaledNow() + 3;
                    finished.push_back(attempt);
                };
                context->RootController()->AddController(observer);
            }
        }
        if (model) {
            earnedGems += std::max(0, model->GemsBalance - lastBalance);
            lastBalance = model->GemsBalance;
            attempt.sawRecordWall |= sight.isRecordWallShown;
            attempt.reached = std::max(attempt.reached, model->ActiveMultiplier);
        }
        if (sight.model && sight.model->HeroState == Game::Constants::HeroState::Idle && !sight.isPopupOpen) {
            const auto note = [&affordable](const char* what, bool can) {
                if (can && std::ranges::find(affordable, what) == affordable.end())
                    affordable.emplace_back(what);
            };
            note("kick", sight.kickPrice > 0 && sight.model->GemsBalance >= sight.kickPrice);
            note("multiplier",
                 sight.multiplierPrice > 0 && sight.model->GemsBalance >= sight.multiplierPrice);
            // The hat shop's button carries a mark while a hat that the gems buy waits in it.
            const Ui::Button* shop = sight.FindButton({"SkinShopButton"});
            const Entity* mark = shop ? shop->GetEntity().Find("Indicator") : nullptr;
            note("hat", mark && mark->IsActiveSelf());
        }
        while (!finished.empty() &&
               (finished.front().reportAt <= Time::UnscaledNow() || frame + 1 == options.frames)) {
            const Attempt& done = finished.front();
            // What the run had besides: a special character, a guide.
            std::string extras;
            if (done.ability != Game::Models::SpecialAbility::None)
                extras += fmt::format(",\"ability\":\"{}\"", EnumName(done.ability));
            if (done.guide >= 0)
                extras += fmt::format(",\"guide\":{}", done.guide);
            // The economy: the upgrades it started with, what it could have bought, the walls it met.
            std::vector<std::string> walls;
            if (done.sawRecordWall)
                walls.emplace_back("record");
            if (done.reachedEndWall)
                walls.emplace_back("end");
            extras +=
                fmt::format(",\"kick\":{},\"multiplier\":{},\"hats\":{},\"affordable\":{},\"reached\":{:.1f},"
                            "\"walls\":{}",
                            done.kickLevel, done.multiplierLevel, player.HatsBought(), List(done.affordable),
                            done.reached, List(walls));
            fmt::print("{{\"level\":{},\"type\":\"{}\",\"result\":\"{}\",\"seconds\":{:.1f},\"gems\":{},"
                       "\"after\":\"{}\"{}}}\n",
                       done.level, done.type, done.result, done.seconds, earnedGems, done.after, extras);
            earnedGems = 0;
            std::fflush(stdout);
            finished.pop_front();
            ++attempts;
        }
        if (const std::string stamp = Stamp(sight); stamp != lastStamp) {
            lastStamp = stamp;
            lastProgress = Time::UnscaledNow();
        }
        if (const std::string phase = Phase(sight); window && phase != lastPhase) {
            // Half a second in, once the phase has settled on the screen.
            lastPhase = phase;
            shotAt = frame + 30;
        }
        if (frame == shotAt || (window && options.shotsEvery > 0 && frame % options.shotsEvery == 0)) {
            ScreenCapture::Save(fmt::format("{}/{:06}.png", options.shotsFolder, frame));
            // What each picture shows, for whoever looks through them.
            std::ofstream(options.shotsFolder + "/phases.txt", std::ios::app)
                << fmt::format("{:06} {}\n", frame, lastPhase);
        }

        hands.BeginFrame();
        bool focus = hasFocus;
        if (script)
            script->Act(sight, hands, player, focus, attempts + static_cast<int>(finished.size()));
        else
            player.Act(sight, hands, focus);
        if (focus != hasFocus) {
            hasFocus = focus;
            application.SetFocus(hasFocus);
        }
        // A frame lasts as long as the game's target frame rate asks, or longer on a slow device.
        const float frameTime =
            std::max(options.frameTime, 1.0f / static_cast<float>(std::max(Time::TargetFrameRate(), 1)));
        if (window)
            window->Frame(application, frameTime);
        else
            application.Frame(frameTime);

        if (script && (application.ShouldQuit() || Device::Get().isQuitRequested)) {
            if (script->ExpectsQuit()) {
                fmt::print("{{\"script\":\"done\"}}\n");
                return 0;
            }
            fmt::print(stderr, "tolvane-autoplay: the game quit before the script's end\n");
            return 1;
        }
        if (application.ShouldQuit() && !Device::Get().isQuitRequested)
            break;
        if (Device::Get().isQuitRequested) {
            if (style != Autoplay::Style::Random)
                break;
            Log::Info("The game asked to quit; the random player plays on.");
            Device::Get().isQuitRequested = false;
        }
        if (errors > 0) {
            fmt::print(stderr, "tolvane-autoplay: the game logged an error (see {})\n", logPath);
            return 1;
        }
        if (Time::UnscaledNow() - lastProgress > StallSeconds) {
            std::string shown;
            for (const Ui::Button* button : sight.buttons)
                shown += " " + button->GetEntity().Name();
            fmt::print(stderr,
                       "tolvane-autoplay: nothing moved the game on for two minutes at: {}; the buttons "
                       "shown:{}\n",
                       lastStamp, shown);
            return 1;
        }
        if (options.levels > 0 && attempts >= options.levels)
            break;
        if (script && !script->Failure().empty()) {
            std::string shown;
            for (const Ui::Button* button : sight.buttons)
                shown += " " + button->GetEntity().Name();
            fmt::print(stderr, "tolvane-autoplay: {}; the buttons shown:{}\n", script->Failure(), shown);
            return 1;
        }
        if (script && script->IsDone()) {
            fmt::print("{{\"script\":\"done\"}}\n");
            return 0;
        }
    }
    return 0;
}

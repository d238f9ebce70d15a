// Measures the real game on its busiest regular level: the automatic player plays it from the loader
// on, drawn off screen at the phone's size, and each figure is printed beside its target.
//
// The busiest level is the regular level with the most things on its road: the objects of its roads
// (mobs, gems, keys, lava) and one for each other segment (a wall, an obstacle, a painter, a circle).
// --level overrides the choice.

#include "autoplay.h"
#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/core/log_output.h"
#include "engine/core/random.h"
#include "engine/render/gl.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/window/window.h"
#include "game/data/game_model.h"
#include "game/data/levels_data.h"
#include "scenes/startup.h"

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>

using namespace Engine;

// Counts the program's own heap allocations while a frame runs, and keeps the call stacks of a few.
namespace {

// Switched on by main around Application::Frame alone, so the player's own work and the printing
// stay out of the count. Atomic, because operator new may be called on any thread.
std::atomic<bool> isCounting = false;
std::atomic<long> allocations = 0;
constexpr int SampleDepth = 12;
constexpr int MaxSamples = 64;
// Fixed arrays, since they are filled from inside operator new: a container that grew here would
// allocate and enter Count again.
void* samples[MaxSamples][SampleDepth];
int sampleDepths[MaxSamples];
std::atomic<int> samplesTaken = 0;
std::atomic<bool> isSampling = false;
// A running total over the sampled frames, not a share for one frame; main raises it before each
// of them.
std::atomic<int> sampleLimit = 0;

// Runs ahead of each allocation made through the operators below, so it has to stay cheap and must
// not allocate through them itself.
void Count()
{
    if (!isCounting.load(std::memory_order_relaxed))
        return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (isSampling.load(std::memory_order_relaxed)) {
        // Up to the limit of the frame being sampled, so that each sampled frame gets its share.
        const int index = samplesTaken.load(std::memory_order_relaxed);
        if (index < sampleLimit.load(std::memory_order_relaxed)) {
            samplesTaken = index + 1;
            sampleDepths[index] = backtrace(samples[index], SampleDepth);
        }
    }
}

// malloc may return null for a size of zero, which operator new must not do, so one byte is asked
// for instead.
void* Allocate(std::size_t size)
{
    Count();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    Count();
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at 16 become 32, and 0 bytes at 64 become 64.
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory =
            std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Replacing the global operators brings the standard containers into the count as well. The
// nothrow forms need no replacement, because the library's defaults call these.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
// Memory from Allocate comes from malloc, so the delete operators have to be replaced together
// with the new ones and hand it to free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// free also takes back what aligned_alloc gave, so the alignment is not needed here.
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace {

// A negative level stands for the busiest one. The frame limit covers the whole loop in main, the
// loader's frames included, not just the measured ones.
struct Options {
    int level = -1;
    int frames = 3000;
    std::string size = "540x960";
    std::string assetsFolder = TOLVANE_ASSETS;
    std::string buildFolder = TOLVANE_BUILD;
    bool skipsInstall = false;
    bool noShadows = false;
};

// The counter's starting point has no meaning of its own; only differences between two calls do.
double Now()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Seconds since the process started, by the kernel's clock.
double SinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in brackets and may hold spaces.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    // The text now starts at field 3, so nineteen reads skip fields 3 to 21 and the next one takes
    // field 22, the start time in clock ticks since boot.
    for (int i = 3; i < 22; ++i)
        rest >> field;
    long long startTicks = 0;
    rest >> startTicks;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    // With 100 ticks a second, a start at tick 123450 is 1234.5 s after boot; at 1236.0 s the
    // process is 1.5 s old.
    return sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A line of /proc/self/status in megabytes, such as VmHWM.
double StatusMegabytes(const std::string& name)
{
    // The kernel writes these lines in kB, as in "VmHWM:  143360 kB"; stod skips the blanks and
    // stops at the unit, which gives 140. The colon keeps a longer name with the same beginning
    // from matching. A name that is not found gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(name + ":"))
            return std::stod(line.substr(name.size() + 1)) / 1024;
    return 0;
}

/// The regular level with the most things on its road, by the rule at the top of this file.
std::pair<int, int> BusiestLevel(const Game::DataTypes::LevelsData& levels)
{
    using Game::DataTypes::LevelSegmentType;
    // Starting at -1 things lets the first regular level win even when its road is empty. Without
    // any regular level the result stays level 0 with -1 things.
    std::pair<int, int> best{0, -1};
    std::map<int, size_t> objectsOfRoad;
    for (const auto& road : levels._roads)
        objectsOfRoad[road->Id()] = road->Objects().size();
    int number = 0;
    for (const auto& level : levels._levels) {
        if (level->Type != Game::Constants::LevelType::Regular)
            continue;
        // A wall, a road with 12 objects and a circle make 14. A road whose id is not in the table
        // adds nothing.
        int things = 0;
        for (const auto& segment : level->Segments) {
            if (segment.Type() != LevelSegmentType::Road)
                ++things;
            else if (const auto found = objectsOfRoad.find(segment.Value()); found != objectsOfRoad.end())
                things += static_cast<int>(found->second);
        }
        // Of levels with equally many things, the first is kept.
        if (things > best.second)
            best = {number, things};
        // Only regular levels advance the number, so it is a position among them and not an index
        // into the whole list.
        ++number;
    }
    return best;
}

/// Times a bare pass over the whole screen: one triangle that covers it, with a shader that writes one
/// colour. Each pass's time, in milliseconds, is added to the list.
void BareFullScreenPass(Vec2 screen, std::vector<double>& times)
{
    // The corners come from the vertex number alone, without a buffer: 0, 1 and 2 give (-1,-1),
    // (3,-1) and (-1,3), a triangle that reaches past the screen's edges and so covers all of it.
    const char* vertexSource = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";
    const char* fragmentSource = R"(#version 300 es
precision mediump float;
out vec4 color;
void main() { color = vec4(0.4, 0.6, 0.9, 1.0); })";
    const auto compile = [](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLuint vertexArray = 0;
    // The shader reads no attributes, so an empty vertex array is enough.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    // With these tests and blending off, every pixel is written once per pass and the passes cost
    // the same.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program);
    for (int pass = 0; pass < 120; ++pass) {
        const double start = Now();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Waits until the drawing is complete; without it the time would cover little more than
        // handing over the command.
        glFinish();
        // The first 20 passes warm up the driver and are dropped, which leaves 100 times per call.
        if (pass >= 20)
            times.push_back((Now() - start) * 1000);
    }
    glUseProgram(0);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

// Takes a copy, so sorting leaves the caller's list in its order.
double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // The index is cut down to the last element: of 200 values, 0.5 takes index 100, while 1.0
    // would give 200 and takes 199, the largest. A fraction of 0 gives the smallest.
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

/// The installed size in megabytes without the fonts, from an install into a fresh folder; negative
/// when the install fails.
double InstalledMegabytes(const std::string& buildFolder)
{
    // The process number keeps two benches running at once out of each other's folder.
    const auto prefix =
        std::filesystem::temp_directory_path() / fmt::format("tolvane-bench-install-{}", getpid());
    const std::string command =
        fmt::format("cmake --install '{}' --prefix '{}' --strip > /dev/null", buildFolder, prefix.string());
    // Stays negative unless the install succeeds and leaves a folder, so a failure cannot pass for
    // a size of 0.
    double bytes = -1;
    if (std::system(command.c_str()) == 0 && std::filesystem::exists(prefix)) {
        bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix)) {
            const std::string path = entry.path().string();
            const std::string extension = entry.path().extension().string();
            // A font is left out either by its extension or by lying in a fonts folder, which also
            // covers the other files beside it there.
            if (entry.is_regular_file() && extension != ".ttf" && extension != ".otf" &&
                path.find("/fonts/") == std::string::npos)
                bytes += static_cast<double>(entry.file_size());
        }
    }
    // Runs after a failed install too, since that may leave part of its files behind.
    std::filesystem::remove_all(prefix);
    return bytes < 0 ? -1 : bytes / (1024 * 1024);
}

/// A call stack's line as backtrace_symbols gives it, "file(symbol+offset) [address]", shown by the
/// function's name where it has one.
std::string Demangled(const std::string& line)
{
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open);
    // "bench(+0x1c)" has nothing between bracket and plus, so there is no name to look up and the
    // line is returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return line;
    int status = 0;
    // "_Z5Countv" becomes "Count()". A plain C name such as main is not a mangled one; the status
    // then reports a failure and the whole line is shown.
    char* name =
        abi::__cxa_demangle(line.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status);
    const std::string shown = status == 0 && name ? name : line;
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts null.
    std::free(name);
    return shown;
}

// Raised by Figure alone: a figure that was not measured does not count as missed.
int misses = 0;

// The column widths match those of the heading and of Unmeasured, so a change has to be made in
// all three.
void Figure(const std::string& name, const std::string& measured, const std::string& target, bool passes)
{
    if (!passes)
        ++misses;
    fmt::print("{:<44} {:<30} {:<36} {}\n", name, measured, target, passes ? "PASS" : "MISS");
}

void Unmeasured(const std::string& name, const std::string& target, const std::string& why)
{
    fmt::print("{:<44} {:<30} {:<36} {}\n", name, "not measured", target, why);
}

} // namespace

// Returns 2 for a bad command line and 1 when no window opens or the player never runs. Missed
// targets do not change the result: they are printed and counted, and main still returns 0.
int main(int argc, char** argv)
{
    Options options;
    CLI::App cli("Measures the real game on its busiest regular level, each figure beside its target",
                 "tolvane-bench");
    cli.add_option("--level", options.level,
                   "the stored level to play (counts from 0); default: the busiest");
    cli.add_option("--frames", options.frames, "play at most this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--size", options.size, "pixels, WxH")->capture_default_str();
    cli.add_option("--assets", options.assetsFolder, "the game's assets folder")->capture_default_str();
    cli.add_option("--build", options.buildFolder, "the build folder to install for the installed size")
        ->capture_default_str();
    cli.add_flag("--no-install", options.skipsInstall, "leave out the installed size");
    cli.add_flag("--no-shadows", options.noShadows, "switch the shadows off, to see what they cost");
    // Returns from main by itself, after --help as well as after an option that cannot be read.
    CLI11_PARSE(cli, argc, argv);

    Vec2 screenSize;
    if (const std::string problem =
            GameScenes::CheckCommandLine(options.size, options.assetsFolder, "", screenSize);
        !problem.empty()) {
        fmt::print(stderr, "tolvane-bench: {}\n", problem);
        return 2;
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The call stacks' unwinder is loaded once, before any frame is counted.
    void* warm[1];
    backtrace(warm, 1);

    const auto dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("tolvane-bench-{}", getpid());
    std::filesystem::create_directories(dataFolder);
    LogOutput log((dataFolder / "tolvane.log").string(), false);
    Application application({.assetsFolder = options.assetsFolder, .dataFolder = dataFolder.string()});
    // A constant seed keeps the game's random draws the same from one bench to the next, so that
    // figures can be compared.
    Random::SeedRun(1);
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(WindowOptions{.size = screenSize, .isResizable = false});
    } catch (const WindowError& error) {
        fmt::print(stderr, "tolvane-bench: {}\n", error.what());
        return 1;
    }
    // Belongs to the window; the drawing callback below uses it by reference, so the window has to
    // outlive the play loop.
    Renderer& renderer = window->GetRenderer();

    const std::string first =
        GameScenes::RegisterScenes({.isDeveloperBuild = false, .isChineseEdition = true});
    const auto levels = Resources::Load<Game::DataTypes::LevelsData>("levels");
    auto [busiest, things] = BusiestLevel(*levels);
    const int level = options.level >= 0 ? options.level : busiest;
    {
        // The level is handed over through the saved player state, so it must be written before
        // the first scene loads.
        Game::Models::GameModel stored;
        stored.Level = level;
        stored.SavePlayerState();
    }
    // The bare pass is timed before the game starts and after its run, and its median taken.
    std::vector<double> barePasses;
    BareFullScreenPass(window->DrawableSize(), barePasses);
    Scenes::Load(first, LoadMode::Single);
    RenderSettings::Get().areShadowsOn = !options.noShadows;

    // Written by the drawing callback during Application::Frame and read after it, so that drawing
    // can be taken out of the frame's time.
    double drawSeconds = 0;
    application.SetDrawing([&] {
        const double start = Now();
        renderer.Draw();
        drawSeconds = Now() - start;
    });

    Autoplay::Player player(Autoplay::Style::Good, 1);
    Autoplay::Hands hands;
    std::vector<double> wholeFrames;
    std::vector<double> bareFrames;
    std::vector<double> runningBareFrames;
    std::vector<long> frameAllocations;
    int maxDrawCalls = 0;
    long maxTriangles = 0;
    // Negative until a level has been seen waiting for its first tap.
    double tapAnswersAt = -1;
    bool hasRun = false;
    int sampledFrames = 0;
    std::vector<double> rssAtLevels;
    int lastLevel = -1;
    const double benchStart = Now();

    for (int frame = 0; frame < options.frames; ++frame) {
        const Autoplay::Sight sight = Autoplay::Look(window->DrawableSize());
        const Game::Models::GameModel* model = sight.model;
        // The start value of -1 makes the first level count as a change too, so the list begins
        // with its memory use.
        if (model && model->Level != lastLevel) {
            lastLevel = model->Level;
            rssAtLevels.push_back(StatusMegabytes("VmRSS"));
        }
        // Only frames of the chosen level with the hero running and nothing over the road are
        // measured; loading, waiting and popups would distort the medians.
        const bool isRunning = model && model->Level == level &&
                               model->HeroState == Game::Constants::HeroState::Running && !sight.isPopupOpen;
        // Only the first such frame sets the time, later idle moments leave it alone.
        if (tapAnswersAt < 0 && model && !sight.isLoading &&
            model->HeroState == Game::Constants::HeroState::Idle && !sight.isPopupOpen)
            tapAnswersAt = SinceProcessStart();
        // The run is over once the level number moves on or the hero stands idle again. hasRun
        // keeps the idle wait before the first tap from ending the loop at once.
        if (hasRun && model &&
            (model->Level != level || model->HeroState == Game::Constants::HeroState::Idle))
            break;
        hasRun = hasRun || isRunning;

        hands.BeginFrame();
        bool focus = true;
        player.Act(sight, hands, focus);

        // Samples a few call stacks once the run has settled, from the 60th running frame on.
        isSampling = isRunning && wholeFrames.size() >= 60 && sampledFrames < 4;
        // Gives limits of 16, 32, 48 and 64. A frame that allocates less than its share leaves the
        // rest to the next one.
        if (isSampling)
            sampleLimit = ++sampledFrames * MaxSamples / 4;
        // Reset directly before the frame, so the value read after it belongs to that frame alone.
        allocations = 0;
        isCounting = isRunning;
        const double start = Now();
        // A fixed step, whatever the real time taken: each frame moves the game by a sixtieth of a
        // second, and 3000 frames are 50 s of game time.
        application.Frame(1.0f / 60);
        // Taken before glFinish, so that waiting for the drawing to complete counts towards the
        // whole frame but not towards the frame without drawing.
        const double updated = Now();
        isCounting = false;
        isSampling = false;
        glFinish();
        const double finished = Now();
        if (!isRunning)
            continue;
        wholeFrames.push_back((finished - start) * 1000);
        // With 5 ms spent in Frame, 4 of them drawing, and 4 more in glFinish, the whole frame is
        // 9 ms and the bare one 1 ms.
        bareFrames.push_back((updated - start - drawSeconds) * 1000);
        frameAllocations.push_back(allocations);
        maxDrawCalls = std::max(maxDrawCalls, renderer.LastStats().drawCalls);
        maxTriangles = std::max(maxTriangles, renderer.LastStats().triangles);
        if (application.ShouldQuit())
            break;
    }
    const double playSeconds = Now() - benchStart;
    // Adds another 100 times to the same list, so the median rests on passes from both ends of the
    // bench.
    BareFullScreenPass(window->DrawableSize(), barePasses);
    const double barePass = Percentile(barePasses, 0.5);

    // The number of things was kept for the busiest level only; for any other level chosen by hand
    // -1 is printed.
    fmt::print("Tolvane bench: level {} ({} things on its road{}), {}x{}, {} through {}, shadows {}\n", level,
               BusiestLevel(*levels).first == level ? things : -1,
               options.level >= 0 ? ", chosen by --level" : ", the busiest", screenSize.x, screenSize.y,
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window->DriverName(),
               RenderSettings::Get().areShadowsOn ? "on" : "off");
    fmt::print("{} running frames measured in {:.1f} s of play\n\n", wholeFrames.size(), playSeconds);
    // Without this stop the empty lists would give medians of 0, and the time targets would count
    // as met.
    if (wholeFrames.empty()) {
        fmt::print(stderr, "tolvane-bench: the player never ran on level {}\n", level);
        return 1;
    }
    fmt::print("{:<44} {:<30} {:<36} {}\n", "figure", "measured", "target", "");
    const double median = Percentile(wholeFrames, 0.5);
    const double p99 = Percentile(wholeFrames, 0.99);
    const std::string shadows = RenderSettings::Get().areShadowsOn ? "on" : "off";
    // The limit scales with the machine: a bare pass of 1.5 ms allows a median of 9 ms.
    Figure("whole frame, shadows " + shadows + ": median", fmt::format("{:.2f} ms", median),
           fmt::format("<= 6 x bare pass {:.2f} = {:.2f} ms", barePass, 6 * barePass),
           median <= 6 * barePass);
    // Measured against the run's own median, so it judges how even the frames are, not how fast: a
    // median of 8 ms allows 16.
    Figure("whole frame, shadows " + shadows + ": 99th percentile", fmt::format("{:.2f} ms", p99),
           fmt::format("<= 2 x median = {:.2f} ms", 2 * median), p99 <= 2 * median);
    const double bareMedian = Percentile(bareFrames, 0.5);
    const double bareWorst = Percentile(bareFrames, 1.0);
    Figure("frame without drawing: median", fmt::format("{:.3f} ms", bareMedian), "<= 0.25 ms",
           bareMedian <= 0.25);
    Figure("frame without drawing: worst of the run", fmt::format("{:.3f} ms", bareWorst),
           "<= 2 ms (while a wall falls)", bareWorst <= 2);
    Figure("draw calls a frame (most)", fmt::format("{}", maxDrawCalls), "<= 80", maxDrawCalls <= 80);
    Figure("triangles a frame (most)", fmt::format("{}", maxTriangles), "<= 40000", maxTriangles <= 40000);
    // Percentile works on doubles, so the whole numbers are copied over.
    std::vector<double> counts(frameAllocations.begin(), frameAllocations.end());
    const double fewest = Percentile(counts, 0);
    // A median of 0 means that more than half of the frames allocated nothing; the remaining ones
    // may still allocate, as when the hero touches something.
    Figure("heap allocations a running frame: median",
           fmt::format("{:.0f} (fewest {:.0f})", Percentile(counts, 0.5), fewest), "0 with no contact",
           fewest == 0 && Percentile(counts, 0.5) == 0);
    Unmeasured("building the level from warm pools", "<= 8 ms", "(the builder is not timed yet)");
    Unmeasured("a level ten times as long", "<= 12 x build, <= 3 x frame", "(not built yet)");
    // The lower bound matters: the start value of -1, left when no level ever waited for a tap,
    // would otherwise pass as under a second.
    Figure("start to a level that takes a tap", fmt::format("{:.2f} s", tapAnswersAt), "<= 1 s",
           tapAnswersAt >= 0 && tapAnswersAt <= 1);
    // The peak covers the process from its start, loading included, not just the measured frames.
    const double peak = StatusMegabytes("VmHWM");
    Figure("peak memory (VmHWM)", fmt::format("{:.1f} MB", peak), "<= 140 MB", peak <= 140);
    // The text is put together on the spot from the values taken at each change of level, in the
    // order they were played.
    Unmeasured("growth over 500 levels", "none", fmt::format("(resident at each level of this run:{})", [&] {
                   std::string text;
                   for (double rss : rssAtLevels)
                       text += fmt::format(" {:.1f}", rss);
                   return text;
               }()));
    if (!options.skipsInstall) {
        const double installed = InstalledMegabytes(options.buildFolder);
        // A failed install is listed as not measured and does not raise the number of misses.
        if (installed < 0)
            Unmeasured("installed size, fonts aside", "<= 15 MB", "(the install failed)");
        else
            Figure("installed size, fonts aside", fmt::format("{:.1f} MB", installed), "<= 15 MB",
                   installed <= 15);
    }

    // The sampled allocations by their call site: the three callers nearest operator new.
    const int taken = std::min<int>(samplesTaken, MaxSamples);
    std::map<std::string, int> sites;
    for (int i = 0; i < taken; ++i) {
        // The names come as one allocated block, so a single free of the array releases the
        // strings as well.
        char** names = backtrace_symbols(samples[i], sampleDepths[i]);
        std::string site;
        // Shows depths 2 to 4; a shorter stack gives fewer lines.
        for (int depth = 2; depth < std::min(sampleDepths[i], 5); ++depth)
            site += "\n    " + Demangled(names[depth]);
        // Stacks whose shown callers read the same fall together under one key, which starts at 0
        // when first seen.
        ++sites[site];
        std::free(names);
    }
    if (taken > 0)
        fmt::print("\nwhere a running frame's allocations come from ({} sampled over 4 frames):\n", taken);
    // The map lists the sites in the order of their text, not by how often they occurred.
    for (const auto& [site, count] : sites)
        fmt::print("  {} of them at{}\n", count, site);
    fmt::print("\n{} figure(s) missed; the bench took {:.1f} s\n", misses, SinceProcessStart());
    std::filesystem::remove_all(dataFolder);
    return 0;
}

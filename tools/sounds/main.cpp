#include "measure.h"
#include "sounds.h"
#include "synth.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using namespace Sounds;

/// Below full scale, so that a few sounds at once still fit when the game mixes them.
constexpr float PeakLimit = 0.7f;

/// Takes away whatever the sound holds beneath the lowest notes, the offset from silence above all.
/// A loop is filtered round twice, so that its end still runs into its start.
void RemoveOffset(Wave& wave, bool isLoop)
{
    constexpr float Keep = 1 - Pi2 * 15 / Rate;
    float input = 0, output = 0;
    const auto pass = [&](Wave& into) {
        for (float& sample : into) {
            output = sample - input + Keep * output;
            input = sample;
            sample = output;
        }
    };
    if (isLoop) {
        Wave settle = wave;
        pass(settle);
    }
    pass(wave);
}

/// Sets the loudness of the loudest 0.2 s (in decibels, as Measure counts them), keeps the peak under
/// the limit, and fades both ends in and out with half a cosine.
void Finish(Wave& wave, float loudness, float fadeIn, float fadeOut, bool isLoop = false)
{
    RemoveOffset(wave, isLoop);
    const Measure before = MeasureWave(wave);
    float gain = std::pow(10.0f, (loudness - before.loudestLoudness) / 20);
    gain = std::min(gain, PeakLimit / std::max(before.peak, 1e-6f));
    for (float& sample : wave)
        sample *= gain;
    const auto fade = [](float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x); };
    const size_t in = std::min(wave.size(), static_cast<size_t>(fadeIn * Rate));
    const size_t out = std::min(wave.size(), static_cast<size_t>(fadeOut * Rate));
    for (size_t i = 0; i < in; ++i)
        wave[i] *= fade(static_cast<float>(i) / in);
    for (size_t i = 0; i < out; ++i)
        wave[wave.size() - 1 - i] *= fade(static_cast<float>(i) / out);
}

void PrintHeading()
{
    fmt::print("{:<24} {:>6} {:>6} {:>8} {:>9} {:>6} {:>6} {:>6} {:>7}\n", "sound", "s", "peak", "offset",
               "loudness", "jump", "bend", "step", "ends");
}

void Print(const std::string& name, const Wave& wave)
{
    const Measure m = MeasureWave(wave);
    fmt::print("{:<24} {:6.2f} {:6.3f} {:8.5f} {:6.1f} dB {:6.1f} {:6.1f} {:6.3f} {:7.4f}\n", name, m.seconds,
               m.peak, m.offset, m.loudestLoudness, m.worstJump, m.worstBend, m.largestStep,
               std::max(m.first, m.last));
    if (name == "music") {
        const Seam s = MeasureSeam(wave);
        fmt::print(
            "{:<24} whole {:.1f} dB; across the join: jump {:.1f} (inside {:.1f}), bend {:.1f} (inside "
            "{:.1f}), level {:.1f} dB (inside {:.1f})\n",
            "", m.loudness, s.jump, s.largestJumpInside, s.bend, s.largestBendInside, s.levelChange,
            s.largestLevelChangeInside);
    }
}

/// Prints the figures of every sound file in a folder, in the order of their names.
void PrintFolder(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".wav")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    PrintHeading();
    for (const auto& file : files)
        Print(file.stem().string(), ReadWave(file.string()));
}

} // namespace

/// Makes the game's sound effects, its interface sounds and its music, as wave files in assets/audio,
/// and prints the figures of each; or prints the figures of the files already there.
int main(int argc, char** argv)
{
    CLI::App app("Generates the game's sounds and music.");
    std::string out = "assets/audio";
    bool onlyMeasure = false;
    app.add_option("--out", out, "folder of the sound files");
    app.add_flag("--measure", onlyMeasure, "only print the figures of the files in the folder");
    CLI11_PARSE(app, argc, argv);

    try {
        if (onlyMeasure) {
            PrintFolder(out);
            return 0;
        }
        PrintHeading();
        for (Effect& effect : Effects()) {
            Finish(effect.wave, effect.loudness, 0.005f, 0.015f);
            WriteWave(out + "/" + effect.name + ".wav", effect.wave);
            Print(effect.name, effect.wave);
        }
        // The loop's ends meet each other, so they are not faded. It lies beneath the effects.
        Wave music = Music();
        Finish(music, -21, 0, 0, true);
        WriteWave(out + "/music.wav", music);
        Print("music", music);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

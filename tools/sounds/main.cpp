#include "sounds.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace Sounds;

constexpr float PeakLimit = 0.8f;

/// Sets the loudness of the loudest 50 ms, keeps the peak under the limit, and fades both ends in
/// and out with half a cosine.
void Finish(Wave& wave, float loudness, float fadeIn, float fadeOut)
{
    const Measure before = MeasureWave(wave);
    float gain = loudness / std::max(before.loudestRms, 1e-6f);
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

void Report(const std::string& name, const Measure& m)
{
    fmt::print("{:<24} {:5.2f} s  peak {:5.3f}  rms {:5.3f}  loudest {:5.3f}  first/last {:6.4f} {:6.4f}  "
               "1 ms {:6.4f} {:6.4f}\n",
               name, m.seconds, m.peak, m.rms, m.loudestRms, m.first, m.last, m.start, m.end);
}

} // namespace

/// Makes the game's sound effects, its interface sounds and its music, as wave files in assets/audio,
/// and prints the figures of each.
int main(int argc, char** argv)
{
    CLI::App app("Generates the game's sounds and music.");
    std::string out = "assets/audio";
    app.add_option("--out", out, "folder of the sound files");
    CLI11_PARSE(app, argc, argv);

    try {
        for (Effect& effect : Effects()) {
            Finish(effect.wave, effect.loudness, 0.005f, 0.015f);
            WriteWave(out + "/" + effect.name + ".wav", effect.wave);
            Report(effect.name, MeasureWave(effect.wave));
        }
        // The loop's ends meet each other, so they are not faded; its start is the quiet end of a rest.
        Wave music = Music();
        Finish(music, 0.2f, 0, 0);
        WriteWave(out + "/music.wav", music);
        const Measure m = MeasureWave(music);
        Report("music", m);
        fmt::print("{:<26} seam step {:6.4f}, largest step inside {:6.4f}\n", "", m.seamStep, m.largestStep);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

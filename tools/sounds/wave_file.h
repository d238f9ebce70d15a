#pragma once

#include <string>
#include <vector>

/// Mono sounds as floats from -1 to 1 at 22050 samples a second, written to and read from 16-bit PCM
/// wave files, and the figures that tell whether a sound is fit for the game.
namespace Sounds {

constexpr int Rate = 22050;
using Wave = std::vector<float>;

/// Throws std::runtime_error naming the file.
void WriteWave(const std::string& path, const Wave& wave);
/// Only the form that WriteWave writes: PCM, 16 bits, one channel at Rate.
Wave ReadWave(const std::string& path);

struct Measure {
    float seconds = 0;
    /// The largest sample, by size.
    float peak = 0;
    /// Over the whole sound, and over its loudest 50 ms.
    float rms = 0;
    float loudestRms = 0;
    /// The first and the last sample, and the largest within the first and the last millisecond.
    float first = 0;
    float last = 0;
    float start = 0;
    float end = 0;
    /// For a loop: the step from the last sample to the first, and the largest step between two
    /// neighbouring samples inside it.
    float seamStep = 0;
    float largestStep = 0;
};

Measure MeasureWave(const Wave& wave);

} // namespace Sounds

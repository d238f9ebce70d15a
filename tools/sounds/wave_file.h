#pragma once

#include <string>
#include <vector>

/// Mono sounds as floats from -1 to 1 at 22050 samples a second, written to and read from 16-bit PCM
/// wave files.
namespace Sounds {

constexpr int Rate = 22050;
using Wave = std::vector<float>;

/// Throws std::runtime_error naming the file.
void WriteWave(const std::string& path, const Wave& wave);
/// Only the form that WriteWave writes: PCM, 16 bits, one channel at Rate.
Wave ReadWave(const std::string& path);

} // namespace Sounds

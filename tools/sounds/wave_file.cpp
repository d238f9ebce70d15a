/*
 * Turns float samples into a 16-bit PCM wave file and back. The writer builds the whole file in
 * memory, a fixed 44-byte header and then the samples, through Put; the reader checks the same
 * header at the same offsets through Get. A change to the layout must therefore be made on both
 * sides.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Sounds {
namespace {

void Put(std::string& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The caller must keep at + count within the bytes. Going through uint8_t keeps a byte of 0x80 or
// more from sign-extending over the higher bytes.
uint32_t Get(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

void WriteWave(const std::string& path, const Wave& wave)
{
    const auto size = static_cast<uint32_t>(wave.size() * 2);
    std::string bytes = "RIFF";
    // Counts what follows these first eight bytes: 100 samples give 200 bytes of data and 236
    // here.
    Put(bytes, 36 + size, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, 1, 2);
    Put(bytes, Rate, 4);
    Put(bytes, Rate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, size, 4);
    for (float sample : wave) {
        // Clamped first, since 1.2 would scale to 39320 and wrap round to a negative int16_t.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put(bytes, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error(path + ": can't be written");
}

Wave ReadWave(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test must come first, as the others read up to byte 43; a file that can't be opened
    // reads as empty and fails here too.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        Get(bytes, 20, 2) != 1 || Get(bytes, 22, 2) != 1 || Get(bytes, 24, 4) != Rate ||
        Get(bytes, 34, 2) != 16 || bytes.compare(36, 4, "data") != 0)
        throw std::runtime_error(path + ": not a 16-bit mono wave at 22050 Hz");
    // A file cut short gives the samples it has: 200 bytes promised but 151 present make 75.
    const size_t count = std::min<size_t>(Get(bytes, 40, 4), bytes.size() - 44) / 2;
    Wave wave(count);
    for (size_t i = 0; i < count; ++i)
        wave[i] = static_cast<float>(static_cast<int16_t>(Get(bytes, 44 + 2 * i, 2))) / 32767.0f;
    return wave;
}

} // namespace Sounds

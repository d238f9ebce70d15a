#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// A pseudo-random sequence that one seed fixes on every machine: Knuth's subtractive method, in the
/// one exact form that saved orders of levels and prizes were drawn with. Its 32-bit arithmetic wraps.
/// Unlike Engine::Random, it is a value of its own: each owner keeps, copies or drops its generator.
///
///     SeededRandom random(level);
///     const int column = random.Next(0, 9);
class SeededRandom {
public:
    /// Seeded from Engine::Random::FreshSeed, so that a seeded run stays the same run.
    SeededRandom();
    explicit SeededRandom(int32_t seed);

    /// In [0, 1).
    double NextDouble();

    /// From 0 up to, not including, n; 0 when n is 0 or 1. A negative n throws std::invalid_argument.
    int32_t Next(int32_t n);

    /// From min up to, not including, max; min when they are equal. min > max throws
    /// std::invalid_argument.
    int32_t Next(int32_t min, int32_t max);

private:
    /// In [0, 2147483647).
    int32_t Draw();
    double SampleForLargeRange();

    std::array<int32_t, 56> _table{};
    int _inext = 0;
    int _inextp = 21;
};

} // namespace Engine

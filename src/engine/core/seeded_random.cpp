/*
 * Turns a seed into a table of 55 numbers and draws by subtracting one entry from another, writing
 * the result back for later draws. The sequence depends on the exact order of the arithmetic and
 * on how many draws a call takes, so a change to either alters what a seed yields.
 */
#include "engine/core/seeded_random.h"

#include "engine/core/random.h"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int32_t Big = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedBase = 161803398;

/// a − b and a + b as 32-bit registers give them: wrapped, never undefined.
int32_t Minus(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Plus(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapNegative(int32_t value)
{
    return value < 0 ? Plus(value, Big) : value;
}

} // namespace

SeededRandom::SeededRandom() : SeededRandom(Random::FreshSeed()) {}

SeededRandom::SeededRandom(int32_t seed)
{
    // The least int32_t has no positive counterpart, so it takes Big. Seeds 5 and -5 give the same
    // sequence.
    const int32_t start = seed == std::numeric_limits<int32_t>::min() ? Big : seed < 0 ? -seed : seed;
    int32_t last = Minus(SeedBase, start);
    _table[55] = last;
    int32_t next = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 1 to 54 are filled once each: 21, 42, 8 and so
        // on. Slot 0 stays unused.
        const int at = 21 * i % 55;
        _table[at] = next;
        next = WrapNegative(Minus(last, next));
        last = _table[at];
    }
    // Works in place: from i = 25 on, the entry subtracted has already been changed in this pass.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i)
            _table[i] = WrapNegative(Minus(_table[i], _table[1 + (i + 30) % 55]));
}

int32_t SeededRandom::Draw()
{
    // The first draw uses slots 1 and 22; both indices then circle through 1 to 55, 21 apart.
    _inext = _inext == 55 ? 1 : _inext + 1;
    _inextp = _inextp == 55 ? 1 : _inextp + 1;
    int32_t draw = Minus(_table[_inext], _table[_inextp]);
    // Big itself would make NextDouble return 1.
    if (draw == Big)
        --draw;
    draw = WrapNegative(draw);
    _table[_inext] = draw;
    return draw;
}

double SeededRandom::NextDouble()
{
    return Draw() * (1.0 / Big);
}

int32_t SeededRandom::Next(int32_t n)
{
    if (n < 0)
        throw std::invalid_argument("The bound of a draw must not be negative.");
    return static_cast<int32_t>(NextDouble() * n);
}

int32_t SeededRandom::Next(int32_t min, int32_t max)
{
    if (min > max)
        throw std::invalid_argument("The least value of a draw must not exceed the greatest.");
    // Taken in 64 bits, as the distance can reach 4294967295. The product is cut before min is
    // added: from -2 to 2, a sample of 0.1 gives 0.4, then 0, then -2.
    const int64_t range = static_cast<int64_t>(max) - min;
    const double sample = range <= Big ? NextDouble() : SampleForLargeRange();
    return static_cast<int32_t>(static_cast<int64_t>(sample * static_cast<double>(range)) + min);
}

double SeededRandom::SampleForLargeRange()
{
    // The first draw is the size and the second gives the sign, so a wide range uses up two draws.
    // The sum below runs from 0 to 2 * Big - 2, which keeps the quotient under 1.
    const int32_t draw = Draw();
    const double sample = Draw() % 2 == 0 ? -draw : draw;
    return (sample + (Big - 1)) / (2.0 * Big - 1);
}

} // namespace Engine

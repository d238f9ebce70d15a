/*
 * Works out the figures by which the sounds are levelled and checked. Loudness comes from the
 * weighted wave's mean square, over the whole and over its loudest 0.2 s; clicks are found by
 * taking differences between samples and comparing each with those around it. MeasureWave treats a
 * sound as having two ends, while MeasureSeam joins a loop's end to its start and sets the join
 * against the rest of the loop. Finish in main.cpp derives its gain from loudestLoudness and peak,
 * so a change to either alters every file written.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Sounds {
namespace {

/// One second-order section, designed at Rate.
class Biquad {
public:
    // Divides everything by a0 once, so that Step can leave it out; a0 must not be zero.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0)
    {}
    // Each call depends on the two inputs and outputs before it, so a section serves one wave, fed
    // in order. The history is kept in double because rounding errors feed back, above all in a
    // filter as low as the 38 Hz pass.
    float Step(float x)
    {
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        // The older values must move first, or both places would end up holding the newest one.
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return static_cast<float>(y);
    }

private:
    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// The broadcast loudness weighting: a shelf that lifts the upper middle by 4 dB, and a high pass
/// below the lowest notes.
Wave Weighted(const Wave& wave)
{
    constexpr double ShelfFrequency = 1681.974450955533, ShelfGain = 3.999843853973347,
                     ShelfQ = 0.7071752369554196;
    constexpr double PassFrequency = 38.13547087602444, PassQ = 0.5003270373238773;
    // The square root of the shelf's amplitude gain: about 1.26 here, whose square, 1.58, is the 4
    // dB.
    const double a = std::pow(10.0, ShelfGain / 40);
    double w = 2 * std::numbers::pi * ShelfFrequency / Rate;
    double alpha = std::sin(w) / (2 * ShelfQ);
    const double c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
    Biquad shelf(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                 a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root);
    w = 2 * std::numbers::pi * PassFrequency / Rate;
    alpha = std::sin(w) / (2 * PassQ);
    const double p = std::cos(w);
    // The first three coefficients add up to zero, so a constant offset adds nothing to the
    // loudness once the filter has settled.
    Biquad pass((1 + p) / 2, -(1 + p), (1 + p) / 2, 1 + alpha, -2 * p, 1 - alpha);
    Wave out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        out[i] = pass.Step(shelf.Step(wave[i]));
    return out;
}

float Decibels(double meanSquare)
{
    // The lower bound gives silence about -100.7 dB instead of minus infinity, which keeps the
    // gain in Finish finite.
    return static_cast<float>(-0.691 + 10 * std::log10(std::max(meanSquare, 1e-10)));
}

/// For each value, how many times it is as large as the values of the 5 ms around it (leaving out its
/// closest neighbours, which a click may share), read round the end when `isLoop`.
std::vector<float> Jumps(const std::vector<float>& values, bool isLoop)
{
    // The least value to divide by, so that tiny changes in near silence do not count as clicks:
    // 0.0005 amid zeros gives 0.5, not infinity.
    constexpr float Floor = 0.001f;
    const size_t n = values.size();
    const auto reach = static_cast<std::ptrdiff_t>(Rate / 200);
    constexpr std::ptrdiff_t Near = 2;
    // Running totals of the squares: the sum over any stretch is the difference of two entries,
    // whatever its length.
    std::vector<double> sums(n + 1);
    for (size_t i = 0; i < n; ++i)
        sums[i + 1] = sums[i] + double(values[i]) * values[i];
    // The sum of the squares from `from` up to, not including, `to`, which may lie outside for a loop.
    const auto sum = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        const auto size = static_cast<std::ptrdiff_t>(n);
        if (!isLoop) {
            // Beyond the ends there is nothing to count, so the stretch shrinks and the returned
            // count with it, and the mean stays true near the edges.
            from = std::clamp<std::ptrdiff_t>(from, 0, size);
            to = std::clamp<std::ptrdiff_t>(to, 0, size);
            return std::pair(sums[static_cast<size_t>(to)] - sums[static_cast<size_t>(from)], to - from);
        }
        double total = 0;
        // Takes the stretch in pieces that each stop at the end of the loop. With 10 values, -3 to
        // 2 becomes 7 to 10 and then 0 to 2. The double remainder is needed because % keeps the
        // sign of a negative number.
        for (std::ptrdiff_t at = from; at < to;) {
            const std::ptrdiff_t wrapped = ((at % size) + size) % size;
            const std::ptrdiff_t until = std::min(to - at + wrapped, size);
            total += sums[static_cast<size_t>(until)] - sums[static_cast<size_t>(wrapped)];
            at += until - wrapped;
        }
        return std::pair(total, to - from);
    };
    std::vector<float> jumps(n);
    for (size_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        // Together the two stretches leave out the value itself and two neighbours on each side.
        const auto [before, beforeCount] = sum(i - reach, i - Near);
        const auto [after, afterCount] = sum(i + Near + 1, i + reach + 1);
        const std::ptrdiff_t count = std::max<std::ptrdiff_t>(beforeCount + afterCount, 1);
        // Subtracting running totals can leave a tiny negative number, whose root would not be a
        // number.
        const float around = static_cast<float>(std::sqrt(std::max(before + after, 0.0) / count));
        jumps[k] = std::abs(values[k]) / std::max(around, Floor);
    }
    return jumps;
}

/// The differences between neighbours; the first is the loop's join, or 0.
std::vector<float> Differences(const std::vector<float>& values, bool isLoop)
{
    std::vector<float> steps(values.size());
    for (size_t i = 1; i < values.size(); ++i)
        steps[i] = values[i] - values[i - 1];
    // With the join included, the differences of a loop add up to zero: 1, 3, 2 gives -1, 2, -1.
    if (isLoop && !values.empty())
        steps[0] = values.front() - values.back();
    return steps;
}

// The value at `from` itself is included; the result is 0 if nothing lies there.
float LargestAfter(const std::vector<float>& values, size_t from)
{
    float largest = 0;
    for (size_t i = from; i < values.size(); ++i)
        largest = std::max(largest, values[i]);
    return largest;
}

} // namespace

Measure MeasureWave(const Wave& wave)
{
    Measure measure;
    if (wave.empty())
        return measure;
    measure.seconds = static_cast<float>(wave.size()) / Rate;
    double sum = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        measure.peak = std::max(measure.peak, std::abs(wave[i]));
        sum += wave[i];
        if (i > 0)
            measure.largestStep = std::max(measure.largestStep, std::abs(wave[i] - wave[i - 1]));
    }
    measure.offset = static_cast<float>(sum / static_cast<double>(wave.size()));

    const Wave weighted = Weighted(wave);
    const size_t window = Rate / 5;
    double total = 0, windowSum = 0, loudest = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        const double square = double(weighted[i]) * weighted[i];
        total += square;
        windowSum += square;
        // The newest square goes in and the one that leaves the window comes out. A sound shorter
        // than the window is still divided by the full 0.2 s, as if silence followed: one of 0.05
        // s reads about 6 dB lower than its own mean.
        if (i >= window)
            windowSum -= double(weighted[i - window]) * weighted[i - window];
        loudest = std::max(loudest, windowSum);
    }
    measure.loudness = Decibels(total / static_cast<double>(wave.size()));
    measure.loudestLoudness = Decibels(loudest / window);

    const size_t edge = std::min<size_t>(wave.size(), Rate / 1000);
    for (size_t i = 0; i < edge; ++i) {
        measure.start = std::max(measure.start, std::abs(wave[i]));
        measure.end = std::max(measure.end, std::abs(wave[wave.size() - 1 - i]));
    }
    measure.first = std::abs(wave.front());
    measure.last = std::abs(wave.back());
    const std::vector<float> steps = Differences(wave, false);
    measure.worstJump = LargestAfter(Jumps(steps, false), 1);
    // Skips two values: the first is a filler, and the second is the first step less the filler 0
    // before it, so it is not a change of slope.
    measure.worstBend = LargestAfter(Jumps(Differences(steps, false), false), 2);
    return measure;
}

// A loop of fewer than three samples gives the default figures.
Seam MeasureSeam(const Wave& loop)
{
    Seam seam;
    if (loop.size() < 3)
        return seam;
    const std::vector<float> steps = Differences(loop, true);
    const std::vector<float> jumps = Jumps(steps, true);
    seam.jump = jumps[0];
    seam.largestJumpInside = LargestAfter(jumps, 1);
    // The slope changes across the join at the first two samples.
    const std::vector<float> bends = Jumps(Differences(steps, true), true);
    seam.bend = std::max(bends[0], bends[1]);
    seam.largestBendInside = LargestAfter(bends, 2);

    const Wave weighted = Weighted(loop);
    const size_t half = Rate / 2;
    std::vector<float> levels;
    // Whole half seconds only; a shorter rest at the end is left out of these levels.
    for (size_t from = 0; from + half <= weighted.size(); from += half) {
        double sum = 0;
        for (size_t i = from; i < from + half; ++i)
            sum += double(weighted[i]) * weighted[i];
        levels.push_back(Decibels(sum / half));
    }
    if (levels.size() >= 2) {
        double before = 0;
        // Measures the very last half second, which need not line up with the pieces above, since
        // that is what plays just before the start. Having two levels guarantees that the
        // subtraction cannot go below zero.
        for (size_t i = weighted.size() - half; i < weighted.size(); ++i)
            before += double(weighted[i]) * weighted[i];
        seam.levelChange = std::abs(levels.front() - Decibels(before / half));
        for (size_t i = 1; i < levels.size(); ++i)
            seam.largestLevelChangeInside =
                std::max(seam.largestLevelChangeInside, std::abs(levels[i] - levels[i - 1]));
    }
    return seam;
}

} // namespace Sounds

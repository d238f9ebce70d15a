#pragma once

#include "wave_file.h"

/// The figures that tell whether a sound is fit for the game: how near full scale it comes, how loud
/// it sounds, whether anything in it clicks, and for the music whether its loop joins cleanly.
namespace Sounds {

struct Measure {
    float seconds = 0;
    /// The largest sample, by size.
    float peak = 0;
    /// The mean of all samples: a sound should swing about silence.
    float offset = 0;
    /// In decibels below full scale, over the loudest 0.2 s (about as long as the ear gathers a sound
    /// for), through the usual loudness weighting that lets the lowest notes count less and the upper
    /// middle more; a sound shorter than the window counts as quieter, as it sounds. The whole sound's,
    /// for a loop.
    float loudness = -100;
    float loudestLoudness = -100;
    /// The first and the last sample, and the largest within the first and the last millisecond.
    float first = 0;
    float last = 0;
    float start = 0;
    float end = 0;
    /// The largest step between two neighbouring samples, and the worst jump: how many times a step
    /// is as large as the steps of the 5 ms around it (a click stands out from the sound it is in).
    /// The worst bend is the same for the changes of the steps, which tell a click in a low tone.
    float largestStep = 0;
    float worstJump = 0;
    float worstBend = 0;
};

Measure MeasureWave(const Wave& wave);

/// A loop's join, from its last sample to its first, beside the same figures anywhere inside it.
struct Seam {
    /// The jump (as in Measure) and the bend, the change of slope, across the join and at their
    /// worst inside.
    float jump = 0;
    float largestJumpInside = 0;
    float bend = 0;
    float largestBendInside = 0;
    /// Decibels between the 0.5 s before and after the join, and the most between any two
    /// neighbouring half seconds inside.
    float levelChange = 0;
    float largestLevelChangeInside = 0;
};

Seam MeasureSeam(const Wave& loop);

} // namespace Sounds

#include "sounds.h"
#include "synth.h"

#include <array>
#include <string_view>

namespace Sounds {
namespace {

constexpr float Beat = 0.5f;
constexpr float Eighth = Beat / 2;
constexpr float Bar = 4 * Beat;
constexpr int Bars = 16;
constexpr float Length = Bars * Bar;

/// The chords, one to a bar, as midi notes of their root in the bass octave and their quality.
struct Chord {
    float root;
    bool minor;
};
constexpr std::array<Chord, Bars> Chords = {{{48, false},
                                             {43, false},
                                             {45, true},
                                             {41, false},
                                             {48, false},
                                             {43, false},
                                             {45, true},
                                             {41, false},
                                             {41, false},
                                             {48, false},
                                             {43, false},
                                             {45, true},
                                             {41, false},
                                             {48, false},
                                             {50, true},
                                             {43, false}}};

/// The tune, eight eighths to a bar: scale steps of C major from the C of midi 72 (1), "." for a rest.
constexpr std::array<std::string_view, Bars> Tune = {
    "3 5 8 5 6 5 3 .",     "2 5 7 5 4 3 2 .",   "1 3 6 3 5 3 1 .",  "4 6 8 6 5 4 3 2",
    "3 5 8 9 8 6 5 .",     "7 5 2 5 7 8 9 .",   "8 6 3 6 8 9 10 .", "9 8 6 4 5 . . .",
    "6 . 8 6 4 6 8 .",     "5 . 8 5 3 5 8 .",   "7 . 9 7 5 7 9 .",  "8 . 10 8 6 8 10 .",
    "11 10 8 6 8 10 11 .", "10 8 5 3 5 8 10 .", "9 . 6 4 6 9 11 9", "7 5 2 . . . 5 7"};

float Step(int step)
{
    constexpr std::array<int, 7> Major = {0, 2, 4, 5, 7, 9, 11};
    const int index = step - 1;
    return 72.0f + 12.0f * static_cast<float>(index / 7) + static_cast<float>(Major[index % 7]);
}

/// Adds a sound that starts at `at`; what runs past the end comes in again at the start, so that the
/// loop's last sample flows into its first.
void Place(Wave& loop, const Wave& sound, float at, float gain)
{
    const size_t from = Samples(at);
    for (size_t i = 0; i < sound.size(); ++i)
        loop[(from + i) % loop.size()] += gain * sound[i];
}

Wave Lead(float note)
{
    return Render(0.9f, [f = Note(note)](float t) {
        return Bell(t, f, 1, 1.1f, 0.22f) + 0.25f * Bell(t, 2 * f, 1, 0.4f, 0.1f);
    });
}

Wave Pluck(float note, float decay, float brightness)
{
    Oscillator a, b, c;
    Filter filter;
    const float f = Note(note);
    return Render(decay * 5, [&](float t) {
        const float raw = a.Sine(f) + b.Sine(2 * f) * 0.4f + c.Sine(3 * f) * 0.2f;
        return filter.Low(raw, f * brightness * (1 + 3 * std::exp(-t / 0.05f))) * Hit(t, 0.004f, decay);
    });
}

Wave Kick()
{
    Oscillator body;
    return Render(0.3f, [&](float t) {
        return std::tanh(1.5f * body.Sine(48 + 110 * std::exp(-t / 0.03f)) * Hit(t, 0.002f, 0.09f));
    });
}

Wave Clap(uint32_t seed)
{
    Noise noise(seed);
    Filter band;
    return Render(0.25f,
                  [&](float t) { return band.Band(noise.Next(), 1400, 1.0f) * Hit(t, 0.002f, 0.05f); });
}

Wave Hat(uint32_t seed)
{
    Noise noise(seed);
    Filter high;
    return Render(0.08f, [&](float t) { return high.High(noise.Next(), 7000) * Hit(t, 0.001f, 0.015f); });
}

} // namespace

Wave Music()
{
    Wave loop(Samples(Length));
    for (int bar = 0; bar < Bars; ++bar) {
        const float start = static_cast<float>(bar) * Bar;
        const Chord chord = Chords[static_cast<size_t>(bar)];
        const std::array<float, 3> triad = {chord.root + 12, chord.root + 12 + (chord.minor ? 3.0f : 4.0f),
                                            chord.root + 19};

        // The tune.
        int eighth = 0;
        for (size_t at = 0; at < Tune[static_cast<size_t>(bar)].size(); ++eighth) {
            const std::string_view tune = Tune[static_cast<size_t>(bar)];
            const size_t end = std::min(tune.find(' ', at), tune.size());
            const std::string_view token = tune.substr(at, end - at);
            at = end + 1;
            if (token != ".")
                Place(loop, Lead(Step(std::stoi(std::string(token)))), start + eighth * Eighth, 0.3f);
        }

        // Chords broken into eighths, and the bass on the beat and the off-beat before the third.
        constexpr std::array<int, 8> Pattern = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i)
            Place(loop, Pluck(triad[static_cast<size_t>(Pattern[static_cast<size_t>(i)])] + 12, 0.12f, 3),
                  start + i * Eighth, 0.12f);
        for (float beat : {0.0f, 1.0f, 1.5f, 2.0f, 3.0f})
            Place(loop, Pluck(chord.root - 12, 0.18f, 2.5f), start + beat * Beat, 0.45f);

        // Drums: kick on one and three, clap on two and four, hats on the off-beats. Every bar plays
        // to its end, the last one too, and the tune leads back into its start: the loop has no gap.
        for (float beat : {0.0f, 2.0f})
            Place(loop, Kick(), start + beat * Beat, 0.55f);
        for (float beat : {1.0f, 3.0f})
            Place(loop, Clap(static_cast<uint32_t>(bar * 4 + beat)), start + beat * Beat, 0.22f);
        for (int i = 0; i < 4; ++i)
            Place(loop, Hat(static_cast<uint32_t>(bar * 8 + i)), start + (i + 0.5f) * Beat, 0.1f);
    }
    return loop;
}

} // namespace Sounds

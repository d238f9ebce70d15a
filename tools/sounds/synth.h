#pragma once

#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

/// The few pieces that every sound is made of: oscillators, noise, filters and envelopes, working on
/// whole waves at Sounds::Rate. Times are seconds, frequencies hertz.
namespace Sounds {

constexpr float Pi2 = 2 * std::numbers::pi_v<float>;

inline size_t Samples(float seconds)
{
    return static_cast<size_t>(std::lround(seconds * Rate));
}

inline float TimeOf(size_t sample)
{
    return static_cast<float>(sample) / Rate;
}

/// The frequency of a note: 69 is the A of 440 Hz, 60 the middle C.
inline float Note(float midi)
{
    return 440.0f * std::pow(2.0f, (midi - 69) / 12);
}

/// Fades the last `seconds` out with half a cosine, so that a sound cut short does not click.
inline void FadeOut(Wave& wave, float seconds)
{
    const size_t count = std::min(wave.size(), Samples(seconds));
    for (size_t i = 0; i < count; ++i)
        wave[wave.size() - 1 - i] *=
            0.5f -
            0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count));
}

/// Made sample by sample from the time, its very end faded out.
inline Wave Render(float seconds, const std::function<float(float)>& sample)
{
    Wave wave(Samples(seconds));
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = sample(TimeOf(i));
    FadeOut(wave, 0.004f);
    return wave;
}

/// A sine whose frequency may change from sample to sample without a jump in phase.
class Oscillator {
public:
    float Sine(float frequency)
    {
        const float value = std::sin(Pi2 * static_cast<float>(_phase));
        _phase += frequency / Rate;
        _phase -= std::floor(_phase);
        return value;
    }

private:
    double _phase = 0;
};

/// White noise from -1 to 1, the same for the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 1) {}
    float Next()
    {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1 << 23) - 1;
    }
    /// From 0 to 1.
    float Unit() { return (Next() + 1) / 2; }

private:
    uint32_t _state;
};

/// A state-variable filter with a cutoff that may move from sample to sample; q of 0.7 is gentle,
/// higher rings.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    Out Step(float input, float cutoff, float q = 0.7f)
    {
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, Rate * 0.45f) / Rate);
        const float k = 1 / q;
        const float high = (input - (k + g) * _s1 - _s2) / (1 + k * g + g * g);
        const float band = g * high + _s1;
        const float low = g * band + _s2;
        _s1 = g * high + band;
        _s2 = g * band + low;
        return {low, band, high};
    }
    float Low(float input, float cutoff, float q = 0.7f) { return Step(input, cutoff, q).low; }
    float Band(float input, float cutoff, float q = 0.7f) { return Step(input, cutoff, q).band; }
    float High(float input, float cutoff, float q = 0.7f) { return Step(input, cutoff, q).high; }

private:
    float _s1 = 0;
    float _s2 = 0;
};

/// Rises in a straight line over `attack`, then falls by e every `decay`.
inline float Hit(float t, float attack, float decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// Rises, holds and falls smoothly, within `length`.
inline float Swell(float t, float length, float rise, float fall)
{
    if (t < 0 || t > length)
        return 0;
    const auto smooth = [](float x) { return x * x * (3 - 2 * x); };
    if (t < rise)
        return smooth(t / rise);
    if (t > length - fall)
        return smooth((length - t) / fall);
    return 1;
}

/// A bell or glass tone: a sine modulated by another at `ratio` times its frequency, the modulation
/// dying faster than the tone.
inline float Bell(float t, float frequency, float ratio, float index, float decay)
{
    if (t < 0)
        return 0;
    const float modulation = index * std::exp(-t / (decay * 0.4f)) * std::sin(Pi2 * frequency * ratio * t);
    return Hit(t, 0.002f, decay) * std::sin(Pi2 * frequency * t + modulation);
}

/// Adds a wave into another from a time on, growing it when needed.
inline void Mix(Wave& into, const Wave& sound, float at = 0, float gain = 1)
{
    const size_t from = Samples(at);
    if (into.size() < from + sound.size())
        into.resize(from + sound.size());
    for (size_t i = 0; i < sound.size(); ++i)
        into[from + i] += gain * sound[i];
}

/// A simple room: a few feedback delays, mixed in at `wet`.
inline Wave Room(const Wave& dry, float wet, float tail)
{
    Wave out = dry;
    out.resize(dry.size() + Samples(tail));
    for (float delay : {0.029f, 0.037f, 0.043f, 0.053f}) {
        const size_t step = Samples(delay);
        Wave echo(out.size());
        for (size_t i = step; i < out.size(); ++i)
            echo[i] = (i - step < dry.size() ? dry[i - step] : 0) + 0.6f * echo[i - step];
        Filter soften;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += wet * 0.25f * soften.Low(echo[i], 3000);
    }
    return out;
}

} // namespace Sounds

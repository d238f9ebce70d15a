/*
 * Synthesises the game's effects from code: small builders shape noise, sine tones and bell notes
 * into a wave, larger ones layer such waves with Mix and often pass the result through Room, and
 * Effects gathers the results under their names. Nearly all of them hand Render a function of the
 * time in seconds that gives one sample per call. Oscillators, filters and noise keep state
 * between those calls, so each voice needs its own. Levels in here matter only against each other
 * within a sound, because Finish in main.cpp scales the whole wave towards the loudness stored
 * beside it.
 */
#include "sounds.h"
#include "synth.h"

#include <algorithm>

namespace Sounds {
namespace {

/// The loudness of the effects, in decibels as Measure counts them; the sounds that come in quick
/// rows (steps, ticks) or lie under others (the interface's own) sit well beneath.
constexpr float Even = -17;
// 9 dB below Even, or about 0.35 times its amplitude.
constexpr float Quiet = -26;

/// A falling low sine with a soft noise knock on top: the body of every hit.
Wave Thud(float length, float from, float to, float drop, float knock, float knockCutoff, uint32_t seed)
{
    // These three live outside the lambda and are captured by reference, since they must carry
    // their state from one sample to the next. Made inside it, they would start afresh at each
    // sample.
    Oscillator body;
    Noise noise(seed);
    Filter knockFilter;
    return Render(length, [&](float t) {
        // After `drop` seconds about 37% of the way down is still left. For punch_1 (180 to 55,
        // drop 0.03) the pitch at 0.03 s is 55 + 125 * 0.37, or about 101 Hz.
        const float frequency = to + (from - to) * std::exp(-t / drop);
        // The body's decay grows with the length, while the knock's below is fixed, so a longer
        // thud rings longer but strikes just as briefly.
        const float tone = body.Sine(frequency) * Hit(t, 0.003f, length * 0.3f);
        const float hit = knockFilter.Low(noise.Next(), knockCutoff) * Hit(t, 0.001f, 0.018f);
        // The tanh holds the sum within -1 and 1. A `knock` well above 1 therefore adds grit and
        // density rather than a tall peak.
        return std::tanh(1.4f * (tone + knock * hit));
    });
}

/// Noise through a band whose centre moves from `from` over `peak` to `to`, swelling and fading.
Wave Sweep(float length, float from, float peak, float to, float q, uint32_t seed)
{
    Noise noise(seed);
    Filter band;
    return Render(length, [&](float t) {
        const float x = t / length;
        // Two straight lines that meet at `peak` halfway through. For whoosh_1 (350, 1800, 500)
        // the centre is 1075 at a quarter of the length and 1150 at three quarters.
        const float centre = x < 0.5f ? from + (peak - from) * (2 * x) : peak + (to - peak) * (2 * x - 1);
        const float envelope = std::sin(std::numbers::pi_v<float> * x);
        // The squared half sine is zero at both ends and flat there too, so the noise comes and
        // goes without a click.
        return band.Band(noise.Next(), centre, q) * envelope * envelope;
    });
}

/// Short grains of noise, densest at the start: crumbling stone, or with high grains a crackle.
Wave Grains(float length, float density, float grainLength, float lowCutoff, float highCutoff, uint32_t seed)
{
    Noise chance(seed);
    Wave wave(Samples(length));
    for (size_t i = 0; i < wave.size(); ++i) {
        const float t = TimeOf(i);
        // One draw per sample decides whether a grain starts there. Dividing by Rate makes
        // `density` a count per second at the start, which thins out to about 5% of that (e to the
        // -3) at the end. With 900 over 0.7 s, that comes to roughly 200 grains.
        if (chance.Unit() > density * std::exp(-3 * t / length) / Rate)
            continue;
        // Seeded by its position, so that neighbouring grains differ and the grain's own noise
        // takes nothing from `chance`. The order of the draws from `chance` below is part of the
        // sound: moving one changes all later grains for the same seed.
        Noise grain(static_cast<uint32_t>(i) + seed);
        Filter filter;
        const float cutoff = lowCutoff + (highCutoff - lowCutoff) * chance.Unit();
        const float gain = 0.4f + 0.6f * chance.Unit();
        const Wave bit = Render(grainLength * (0.5f + chance.Unit()), [&](float g) {
            return gain * filter.Band(grain.Next(), cutoff, 1.2f) * Hit(g, 0.0015f, grainLength * 0.3f);
        });
        Mix(wave, bit, t);
    }
    // Grains that start near the end run past it. The cut has to come before the fade, or the fade
    // would fall on samples that are then thrown away and the cut would click.
    wave.resize(Samples(length));
    FadeOut(wave, 0.05f);
    return wave;
}

/// Bell notes one after another, `step` apart.
Wave Arpeggio(std::initializer_list<float> notes, float step, float decay, float ratio = 2,
              float index = 1.5f)
{
    // Starts empty and grows as Mix lays each note in at its time. A `step` of 0 puts all notes at
    // the start, which makes a chord.
    Wave wave;
    float at = 0;
    for (float note : notes) {
        Mix(wave, Render(decay * 8, [&](float t) { return Bell(t, Note(note), ratio, index, decay); }), at);
        at += step;
    }
    return wave;
}

/// A soft, hollow synth voice (odd harmonics through a closing filter), for sad or heavy tones.
Wave Hollow(float length, const std::function<float(float)>& frequency, float cutoff, float decay)
{
    Oscillator a, b, c;
    Filter filter;
    return Render(length, [&](float t) {
        const float f = frequency(t);
        // The first three terms of a square wave. Each harmonic has its own oscillator because
        // each runs at its own pace.
        const float raw = a.Sine(f) + b.Sine(3 * f) / 3 + c.Sine(5 * f) / 5;
        // The cutoff falls from its full value towards 40% of it; after `decay` seconds it stands
        // at about 62%.
        return filter.Low(raw, cutoff * (0.4f + 0.6f * std::exp(-t / decay)), 0.9f) * Hit(t, 0.01f, decay) *
               Swell(t, length, 0.005f, 0.05f);
    });
}

// Two bells 0.06 s apart, then a fainter, higher one at 0.1 s, while the second still sounds.
// Gem(88) plays the notes 88, 95 and 107.
Wave Gem(float root)
{
    Wave wave = Arpeggio({root, root + 7}, 0.06f, 0.09f, 3.5f, 0.8f);
    Mix(wave, Arpeggio({root + 19}, 0, 0.05f, 2, 0.3f), 0.1f, 0.4f);
    return Room(wave, 0.25f, 0.15f);
}

// The same curve as in Thud, but the callers pass a `from` below `to`, so the pitch rises. The
// glide's pace is fixed whatever the length: Pop(320, 640, ...) has reached about 522 Hz after
// 0.03 s.
Wave Pop(float from, float to, float length)
{
    Oscillator tone;
    return Render(length, [&](float t) {
        const float f = to + (from - to) * std::exp(-t / 0.03f);
        return tone.Sine(f) * Hit(t, 0.004f, length * 0.25f);
    });
}

// Two voices slide down for 0.25 s and then hold, from 330 to 190 Hz and from 466 to 266 Hz. They
// stay about 1.4 times apart, close to a tritone, which is what makes it sound wrong.
Wave WrongMob()
{
    Wave wave = Hollow(0.32f, [](float t) { return 330 - 140 * std::min(t / 0.25f, 1.0f); }, 1800, 0.12f);
    Mix(wave,
        Hollow(0.32f, [](float t) { return 466 - 200 * std::min(t / 0.25f, 1.0f); }, 1500, 0.1f), 0, 0.5f);
    return wave;
}

// `pitch` scales the grains' band and the thud's sine together, but not the knock's cutoff. At
// 0.55 the band runs from 275 to 1430 Hz and the thud falls from 77 towards 27.5 Hz. The thud
// takes a shifted seed so that its noise does not repeat the one that places the grains.
Wave Crumble(float length, float pitch, uint32_t seed)
{
    Wave wave = Grains(length, 900, 0.03f, 500 * pitch, 2600 * pitch, seed);
    Mix(wave, Thud(0.3f, 140 * pitch, 50 * pitch, 0.05f, 1.0f, 900, seed + 7), 0, 0.8f);
    return Room(wave, 0.3f, 0.2f);
}

Wave Footstep(float pitch, uint32_t seed)
{
    Noise noise(seed);
    Filter filter;
    Oscillator body;
    return Render(0.11f, [&](float t) {
        const float scuff = filter.Band(noise.Next(), 700 * pitch, 0.8f) * Hit(t, 0.002f, 0.02f);
        const float knock = body.Sine(90 * pitch) * Hit(t, 0.002f, 0.025f);
        return scuff + 0.7f * knock;
    });
}

// A bang, then two layers of crackle that start at 0.08 s and 0.35 s and end almost together, at
// 0.98 s and 0.95 s. The later one is higher and thinner.
Wave Firework(uint32_t seed)
{
    Wave wave = Thud(0.25f, 220, 70, 0.03f, 1.5f, 2500, seed);
    Mix(wave, Grains(0.9f, 400, 0.008f, 2500, 6000, seed + 3), 0.08f, 0.9f);
    Mix(wave, Grains(0.6f, 250, 0.006f, 3500, 8000, seed + 5), 0.35f, 0.7f);
    return Room(wave, 0.3f, 0.3f);
}

Wave Fanfare(std::initializer_list<float> notes, float step, float chordLength)
{
    Wave wave = Arpeggio(notes, step, 0.18f, 2, 1.2f);
    // The chord comes one step after the last single note: five notes 0.08 s apart start at 0 to
    // 0.32 s, and the chord at 0.4 s.
    const float chordAt = step * static_cast<float>(notes.size());
    for (float note : notes)
        Mix(wave,
            Render(chordLength,
                   [&](float t) {
                       return Bell(t, Note(note), 1, 0.8f, chordLength * 0.35f) *
                              Swell(t, chordLength, 0.01f, 0.2f);
                   }),
            chordAt, 0.45f);
    return Room(wave, 0.3f, 0.4f);
}

Wave Shimmer(float length, float from, float to, uint32_t seed)
{
    Noise noise(seed);
    Oscillator tone, vibrato;
    Filter air;
    return Render(length, [&](float t) {
        const float x = t / length;
        // The pitch rises by equal ratios in equal times, which the ear hears as even: from 400 to
        // 1200 it passes 693 Hz halfway, not 800. The vibrato sways it by 1% either way, seven
        // times a second.
        const float f = from * std::pow(to / from, x) * (1 + 0.01f * vibrato.Sine(7));
        const float breath = air.High(noise.Next(), 5000) * 0.15f;
        return (tone.Sine(f) * 0.8f + breath) * Swell(t, length, 0.03f, length * 0.5f);
    });
}

} // namespace

// Returns the effects unscaled, each with the loudness that Finish is to aim for. main.cpp turns
// each name into a file name, so a name must be unique, and changing one changes the file that is
// written.
std::vector<Effect> Effects()
{
    std::vector<Effect> effects;
    auto add = [&effects](std::string name, Wave wave, float loudness) {
        effects.push_back({std::move(name), std::move(wave), loudness});
    };

    add("gem_collected_1", Gem(88), Even);
    add("gem_collected_2", Gem(90), Even);
    add("mob_collected_1", Pop(320, 640, 0.16f), Even);
    add("mob_collected_2", Pop(360, 720, 0.16f), Even);
    add("wrong_mob_collected", WrongMob(), Even);
    add("punch_1", Thud(0.22f, 180, 55, 0.03f, 1.2f, 1800, 1), Even);
    add("punch_2", Thud(0.22f, 200, 60, 0.025f, 1.4f, 2200, 2), Even);
    add("punch_3", Thud(0.24f, 165, 50, 0.035f, 1.1f, 1500, 3), Even);
    add("big_boss_punch_1", Room(Thud(0.45f, 140, 38, 0.05f, 1.8f, 1200, 4), 0.25f, 0.25f), Even);
    add("big_boss_punch_2", Room(Thud(0.45f, 125, 35, 0.06f, 2.0f, 1000, 5), 0.25f, 0.25f), Even);
    add("wall_breaking", Crumble(0.7f, 1, 11), Even);
    add("wall_breaking_slow_mo", Crumble(1.6f, 0.55f, 12), Even);
    {
        Wave smash = Thud(0.6f, 120, 40, 0.05f, 2.5f, 3000, 13);
        Mix(smash, Grains(0.8f, 1500, 0.025f, 700, 3000, 14), 0.02f, 0.8f);
        add("wall_smashing", Room(smash, 0.3f, 0.3f), Even);
    }
    add("foot_step_1", Footstep(1.0f, 21), Quiet);
    add("foot_step_2", Footstep(1.12f, 22), Quiet);
    add("foot_step_3", Footstep(0.92f, 23), Quiet);
    add("foot_step_4", Footstep(1.05f, 24), Quiet);
    add("dodge_start", Sweep(0.28f, 500, 2200, 1400, 1.5f, 31), Even);
    add("whoosh_1", Sweep(0.42f, 350, 1800, 500, 1.2f, 32), Even);
    add("whoosh_2", Sweep(0.46f, 300, 1500, 420, 1.2f, 33), Even);
    add("firework_1", Firework(41), Even);
    add("firework_2", Firework(42), Even);
    {
        Wave chest = Thud(0.25f, 160, 90, 0.04f, 0.8f, 900, 51);
        Mix(chest, Arpeggio({72, 76, 79, 84}, 0.07f, 0.15f), 0.12f, 0.7f);
        add("chest_room_chest_opened", Room(chest, 0.3f, 0.3f), Even);
    }
    add("chest_room_best_prize", Fanfare({72, 76, 79, 84, 88}, 0.08f, 1.0f), Even);
    add("claim_gems", Room(Arpeggio({84, 86, 88, 91, 93, 96, 98, 100}, 0.05f, 0.08f, 3.5f, 0.8f), 0.3f, 0.2f),
        Even);
    {
        Wave colour = Shimmer(0.55f, 400, 1200, 61);
        Mix(colour, Arpeggio({84, 91}, 0.15f, 0.1f, 3.5f, 0.6f), 0.2f, 0.5f);
        add("color_changing", colour, Even);
    }
    {
        // Falls two octaves, from 700 to 175 Hz, in 0.55 s, which is just when the thud of the
        // landing is mixed in.
        Wave fall = Hollow(0.6f, [](float t) { return 700 * std::pow(0.25f, t / 0.55f); }, 2500, 0.5f);
        Mix(fall, Thud(0.25f, 130, 50, 0.04f, 1.2f, 900, 71), 0.55f, 0.9f);
        add("falling", fall, Even);
    }
    {
        Wave open = Thud(0.3f, 150, 50, 0.04f, 2.0f, 2500, 81);
        Mix(open, Arpeggio({79, 84, 88, 91, 96}, 0.05f, 0.12f, 3.5f, 0.9f), 0.06f, 0.8f);
        Mix(open, Grains(0.7f, 200, 0.006f, 4000, 8000, 82), 0.1f, 0.5f);
        add("gem_rush_chest_opened", Room(open, 0.3f, 0.4f), Even);
    }
    {
        Wave key = Arpeggio({88, 95}, 0.08f, 0.12f, 3.5f, 2.0f);
        Mix(key, Arpeggio({100}, 0, 0.08f, 1.4f, 1.0f), 0.16f, 0.4f);
        add("key_collected", Room(key, 0.25f, 0.2f), Even);
    }
    {
        Noise noise(91);
        Filter sizzle;
        Oscillator flutter;
        Wave lava = Render(0.4f, [&](float t) {
            // The flutter swings the noise between 0.2 and 1 of its level 28 times a second and
            // never silences it.
            return sizzle.High(noise.Next(), 2500) * (0.6f + 0.4f * flutter.Sine(28)) * Hit(t, 0.01f, 0.12f);
        });
        Mix(lava, Hollow(0.3f, [](float t) { return 300 - 120 * t / 0.3f; }, 1200, 0.1f), 0, 0.6f);
        add("lava_damage", lava, Even);
    }
    {
        Oscillator a, b, c;
        Filter filter;
        Wave rage = Render(0.9f, [&](float t) {
            // Climbs two octaves in 0.6 s (110, 220 at 0.3 s, 440) and then holds. The bell chord
            // below enters at the moment the climb ends.
            const float f = 110 * std::pow(4.0f, std::min(t / 0.6f, 1.0f));
            const float saw = a.Sine(f) + b.Sine(2 * f) / 2 + c.Sine(3 * f) / 3;
            return filter.Low(saw, 400 + 4000 * t, 1.5f) * Swell(t, 0.9f, 0.02f, 0.35f);
        });
        Mix(rage, Arpeggio({81, 85, 88}, 0.0f, 0.2f), 0.6f, 0.5f);
        add("rage_mode", Room(rage, 0.25f, 0.3f), Even);
    }
    {
        Oscillator carrier, modulator, tremolo;
        Wave growl = Render(0.95f, [&](float t) {
            const float f = 75 - 15 * t;
            const float roughness = 0.7f + 0.3f * tremolo.Sine(23);
            // The modulator runs an octave below the carrier and pushes its frequency 60 Hz either
            // way. Since `f` sinks only from 75 to about 60.8 Hz in 0.95 s, the pushed frequency
            // stays just above zero.
            return std::tanh(2 * carrier.Sine(f + 60 * modulator.Sine(f * 0.5f))) * roughness *
                   Swell(t, 0.95f, 0.06f, 0.4f);
        });
        add("big_boss_rage", Room(growl, 0.25f, 0.3f), Even);
    }
    {
        Wave tired =
            Hollow(0.45f, [](float t) { return Note(55) * (1 + 0.02f * std::sin(Pi2 * 6 * t)); }, 1400, 0.4f);
        // Enters at 0.4 s, before the first sigh ends at 0.45 s, so the two run into each other.
        Mix(tired, Hollow(0.6f, [](float t) { return Note(50) * (1 - 0.06f * t); }, 1200, 0.4f), 0.4f);
        add("big_boss_tired", tired, Even);
    }
    add("skin_unlocked", Fanfare({79, 84, 88}, 0.1f, 0.8f), Even);
    {
        Wave revive = Shimmer(0.9f, 300, 900, 101);
        Mix(revive, Arpeggio({72, 76, 79, 84, 88}, 0.12f, 0.18f), 0.05f, 0.6f);
        add("revive", Room(revive, 0.3f, 0.4f), Even);
    }
    {
        Wave failed;
        float at = 0;
        for (float note : {67.0f, 63.0f, 60.0f}) {
            // The notes start at 0, 0.26 and 0.52 s, so only the last one passes the 0.5 s test
            // and is held for 0.7 s.
            Mix(failed,
                Hollow(at < 0.5f ? 0.3f : 0.7f, [note](float) { return Note(note); }, 1600, 0.25f), at);
            at += 0.26f;
        }
        add("level_failed", Room(failed, 0.3f, 0.3f), Even);
    }
    add("level_completed", Fanfare({72, 76, 79, 84}, 0.1f, 1.1f), Even);
    {
        Wave button = Thud(0.08f, 900, 500, 0.01f, 1.0f, 4000, 111);
        Mix(button, Thud(0.12f, 700, 350, 0.01f, 1.0f, 3000, 112), 0.07f, 0.8f);
        Mix(button, Pop(300, 450, 0.12f), 0.05f, 0.4f);
        add("obstacle_button", button, Even);
    }
    {
        Noise noise(121);
        Filter band;
        Oscillator wobble;
        add("wind",
            Render(2.2f,
                   [&](float t) {
                       // The centre drifts between 350 and 850 Hz, about two full swings in the
                       // 2.2 s.
                       const float centre = 600 + 250 * wobble.Sine(0.9f);
                       return band.Band(noise.Next(), centre, 2.0f) * Swell(t, 2.2f, 0.5f, 0.9f);
                   }),
            Even);
    }
    // Bell takes its pitch in hertz, so 2350 goes in directly, without the Note that Arpeggio
    // applies to its note numbers.
    add("gems_counter", Render(0.05f, [](float t) { return Bell(t, 2350, 2, 0.5f, 0.012f); }), Quiet);
    {
        Wave upgrade = Arpeggio({76, 83, 88}, 0.07f, 0.12f, 2, 1.0f);
        Mix(upgrade, Shimmer(0.4f, 800, 1600, 131), 0.05f, 0.4f);
        add("upgrade", Room(upgrade, 0.3f, 0.3f), Even);
    }
    {
        Wave fatality = Thud(0.9f, 110, 32, 0.08f, 2.5f, 2500, 141);
        Mix(fatality, Grains(0.5f, 600, 0.02f, 1200, 4000, 142), 0.01f, 0.6f);
        add("fatality", Room(fatality, 0.35f, 0.5f), Even);
    }

    // The interface's own: a soft click, a pop for picking up, a short tom for the fights' beat.
    add("ui_click", Render(0.06f, [](float t) { return Bell(t, 1200, 1, 0.8f, 0.012f); }), Quiet);
    add("ui_collect", Pop(500, 900, 0.12f), Quiet);
    add("ui_beat", Thud(0.18f, 240, 110, 0.03f, 0.5f, 1500, 151), Quiet);
    return effects;
}

} // namespace Sounds

#include "measure.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

namespace {

using namespace Sounds;

/// Below full scale by enough for a few sounds to mix, as the generator leaves them.
constexpr float PeakLimit = 0.71f;
/// A step or bend this many times those around it is a click; the crackle of a firework reaches 8.
constexpr float ClickLimit = 12;
/// The sounds that come in quick rows or lie under others, and sit beneath the rest.
bool IsQuiet(const std::string& name)
{
    return name.starts_with("foot_step") || name.starts_with("ui_") || name == "gems_counter";
}

std::map<std::string, Wave> ShippedSounds()
{
    std::map<std::string, Wave> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(Testing::AssetsFolder() + "/audio"))
        if (entry.path().extension() == ".wav")
            sounds[entry.path().stem().string()] = ReadWave(entry.path().string());
    return sounds;
}

float Median(std::vector<float> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void ExpectClean(const Measure& m)
{
    EXPECT_LT(m.peak, PeakLimit) << "no clipping, with room to mix";
    EXPECT_LT(std::abs(m.offset), 0.01f) << "it swings about silence";
    EXPECT_LT(m.worstJump, ClickLimit) << "a click";
    EXPECT_LT(m.worstBend, ClickLimit) << "a click";
}

class SoundFiles : public testing::Test {
protected:
    SoundFiles() : sounds(ShippedSounds())
    {
        std::vector<float> levels;
        for (const auto& [name, wave] : sounds)
            if (name != "music" && !IsQuiet(name))
                levels.push_back(MeasureWave(wave).loudestLoudness);
        median = Median(levels);
    }

    std::map<std::string, Wave> sounds;
    /// The effects' loudness in the middle.
    float median = 0;
};

/// Every effect as the game will play it: short, clean, faded in and out, and as loud as the others.
TEST_F(SoundFiles, EveryEffectIsShortCleanAndLevelMatched)
{
    EXPECT_GT(sounds.size(), 40u);
    for (const auto& [name, wave] : sounds) {
        if (name == "music")
            continue;
        SCOPED_TRACE(name);
        const Measure m = MeasureWave(wave);
        ExpectClean(m);
        EXPECT_LT(m.seconds, 3) << "short";
        EXPECT_LT(m.first, 0.002f);
        EXPECT_LT(m.last, 0.002f);
        EXPECT_LT(m.start, 0.05f) << "faded in";
        EXPECT_LT(m.end, 0.01f) << "faded out";
        if (IsQuiet(name)) {
            EXPECT_LT(m.loudestLoudness, median - 6);
            EXPECT_GT(m.loudestLoudness, median - 12) << "still heard";
        } else {
            EXPECT_NEAR(m.loudestLoudness, median, 3) << "level-matched";
        }
    }
}

/// The music: a long loop that comes round without a seam, a bed beneath the effects.
TEST_F(SoundFiles, TheMusicLoopsWithoutASeamBeneathTheEffects)
{
    ASSERT_TRUE(sounds.contains("music"));
    const Wave& music = sounds["music"];
    const Measure m = MeasureWave(music);
    ExpectClean(m);
    EXPECT_GE(m.seconds, 30);
    EXPECT_LT(m.loudestLoudness, median - 3);
    EXPECT_LT(m.loudness, median - 6);
    const Seam seam = MeasureSeam(music);
    EXPECT_LE(seam.jump, seam.largestJumpInside) << "in level";
    EXPECT_LE(seam.bend, seam.largestBendInside) << "in slope";
    EXPECT_LE(seam.levelChange, seam.largestLevelChangeInside) << "in loudness";
}

/// A tone of whole periods, as a loop or with its ends faded.
Wave Tone(float frequency, float amplitude, float seconds)
{
    Wave wave(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] =
            amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / Rate);
    return wave;
}

TEST(SoundMeasures, SeeClicksOffsetsAndLoudness)
{
    const Wave tone = Tone(440, 0.3f, 1);
    const Measure clean = MeasureWave(tone);
    EXPECT_NEAR(clean.peak, 0.3f, 0.001f);
    EXPECT_LT(clean.worstJump, 2);
    EXPECT_LT(clean.worstBend, 2);
    EXPECT_NEAR(clean.offset, 0, 1e-4f);

    // A tick of a sixth of the tone's height stands out, and so does a tone cut short at its crest.
    Wave ticked = tone;
    ticked[5000] += 0.05f;
    EXPECT_GT(MeasureWave(ticked).worstBend, ClickLimit);
    Wave cut = tone;
    cut.resize(11038);
    cut.resize(22050);
    EXPECT_GT(MeasureWave(cut).worstJump, ClickLimit);
    EXPECT_GT(MeasureWave(cut).worstBend, ClickLimit);

    Wave lifted = tone;
    for (float& sample : lifted)
        sample += 0.02f;
    EXPECT_NEAR(MeasureWave(lifted).offset, 0.02f, 1e-4f);

    // A full-scale tone of 1 kHz counts about 3 dB below full scale; a low one counts less, and a
    // sound shorter than 0.2 s counts quieter over its loudest 0.2 s than over its whole.
    EXPECT_NEAR(MeasureWave(Tone(1000, 1, 1)).loudestLoudness, -3, 0.3f);
    EXPECT_NEAR(MeasureWave(Tone(1000, 0.1f, 1)).loudness, -23, 0.3f);
    EXPECT_LT(MeasureWave(Tone(40, 1, 1)).loudness, -5);
    const Measure blip = MeasureWave(Tone(1000, 1, 0.05f));
    EXPECT_NEAR(blip.loudestLoudness, blip.loudness - 6, 0.3f);
}

TEST(SoundMeasures, SeeASeam)
{
    // Whole periods join as smoothly as they run.
    const Seam smooth = MeasureSeam(Tone(441, 0.3f, 2));
    EXPECT_LE(smooth.jump, smooth.largestJumpInside + 0.01f);
    EXPECT_LE(smooth.bend, smooth.largestBendInside + 0.01f);
    EXPECT_LT(smooth.levelChange, 0.1f);

    // Cut at a crest, the loop jumps at its join; cut at the wrong crossing, it turns back.
    Wave crest = Tone(441, 0.3f, 2);
    crest.resize(crest.size() - 12);
    const Seam jump = MeasureSeam(crest);
    EXPECT_GT(jump.jump, 5 * jump.largestJumpInside);
    EXPECT_GT(jump.bend, ClickLimit);
    Wave crossing = Tone(441, 0.3f, 2);
    crossing.resize(crossing.size() - 25);
    const Seam bend = MeasureSeam(crossing);
    EXPECT_LT(bend.jump, 2) << "no step";
    EXPECT_GT(bend.bend, ClickLimit);

    // Fading out before the end, it drops in loudness at its join.
    Wave fading = Tone(441, 0.3f, 2);
    for (size_t i = 0; i < fading.size(); ++i)
        fading[i] *= std::max(0.0f, 1 - static_cast<float>(i) / (fading.size() * 0.8f));
    const Seam drop = MeasureSeam(fading);
    EXPECT_GT(drop.levelChange, drop.largestLevelChangeInside);
    EXPECT_GT(drop.levelChange, 20);
}

} // namespace

#include "support/folders.h"
#include "wave_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The committed sound files, measured as the game will play them: loud enough to hear, never near
/// full scale, faded in and out, level-matched, and the music a long loop whose end runs into its start.
TEST(SoundFiles, EveryFileIsSoftCleanAndLevelMatched)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Testing::AssetsFolder() + "/audio")) {
        if (entry.path().extension() != ".wav")
            continue;
        ++files;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const Sounds::Measure m = Sounds::MeasureWave(Sounds::ReadWave(entry.path().string()));
        EXPECT_LT(m.peak, 0.9f) << "no clipping, with room to mix";
        EXPECT_GT(m.loudestRms, 0.05f);
        EXPECT_LT(m.loudestRms, 0.35f);
        EXPECT_LT(m.first, 0.005f);
        EXPECT_LT(m.last, 0.005f);
        EXPECT_LT(m.end, 0.02f) << "faded out";
        if (name == "music") {
            EXPECT_GE(m.seconds, 30);
            EXPECT_LT(m.seamStep, 0.01f);
            EXPECT_LE(m.seamStep, m.largestStep);
        } else {
            EXPECT_LT(m.seconds, 3) << "short";
            EXPECT_LT(m.start, 0.05f) << "faded in";
        }
    }
    EXPECT_GT(files, 40);
}

TEST(SoundFiles, TheMeasuresSeeClicksAndSeams)
{
    Sounds::Wave wave(Sounds::Rate, 0.2f);
    const Sounds::Measure m = Sounds::MeasureWave(wave);
    EXPECT_FLOAT_EQ(m.first, 0.2f);
    EXPECT_FLOAT_EQ(m.end, 0.2f);
    EXPECT_FLOAT_EQ(m.loudestRms, 0.2f);
    wave.back() = -0.3f;
    EXPECT_FLOAT_EQ(Sounds::MeasureWave(wave).seamStep, 0.5f);
    EXPECT_FLOAT_EQ(Sounds::MeasureWave(wave).largestStep, 0.5f);
}

} // namespace

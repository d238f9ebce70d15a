/*
 * Checks sound from loading a file to the samples that leave the mixer. Each fixture writes wave
 * files made by WaveOf into a temporary assets folder, chooses an SDL audio driver through the
 * environment and restarts the engine so that both take effect. One fixture uses the dummy driver,
 * to test the calls and their warnings; the other records to a file, to test loudness and clicks.
 * Sounds play in real time, so the tests sleep or poll instead of running frames.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>

using namespace Engine;
using namespace Testing;

namespace {

/// A wave file of 16-bit mono samples at 22050 Hz, a quiet buzz unless told otherwise.
std::string WaveOf(
    float seconds, const std::function<float(uint32_t)>& sample = [](uint32_t i) {
        // 25 samples up and 25 down make a period of 50, which is 441 Hz.
        return i % 50 < 25 ? 800.0f / 32767 : -800.0f / 32767;
    })
{
    const auto samples = static_cast<uint32_t>(seconds * 22050);
    std::string wave;
    // Writes the low byte first, the order that RIFF files use.
    const auto add = [&wave](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    wave += "RIFF";
    // The bytes that follow this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then 2 a sample. A file of 0.1 s has 2205 samples, so it says 4446.
    add(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    // In order: the chunk's size, plain PCM, one channel, samples a second, bytes a second, bytes
    // a sample and bits a sample.
    add(16, 4), add(1, 2), add(1, 2), add(22050, 4), add(22050 * 2, 4), add(2, 2), add(16, 2);
    wave += "data";
    add(samples * 2, 4);
    // Samples have to lie within -1 and 1 to fit 16 bits. A negative one goes through int16_t to
    // keep its two's complement: -800 becomes 0xFCE0.
    for (uint32_t i = 0; i < samples; ++i)
        add(static_cast<uint16_t>(static_cast<int16_t>(std::lround(sample(i) * 32767))), 2);
    return wave;
}

/// Waits, in real time, for the sound device's thread to play on.
bool WaitFor(const std::function<bool()>& condition, double seconds = 3)
{
    // The condition is tested before the clock, so one that already holds returns at once. The
    // steady clock keeps the limit right if the system's time is changed.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds); !condition();)
        if (std::chrono::steady_clock::now() > end)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

class Sound : public EngineTest {
protected:
    Sound()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Files::Write(assets / "audio/beep.wav", WaveOf(0.1f));
        Files::Write(assets / "audio/broken.wav", "RIFF but nothing that follows makes sense");
        device.assetsFolder = assets.Path();
        // Comes last, so that the new run finds the driver, the files and the folder in place.
        Restart();
    }

    TemporaryFolder assets;
};

TEST_F(Sound, AMissingOrDamagedFileIsAnErrorThatNamesIt)
{
    EXPECT_EQ(ErrorOf([] { Resources::Load<AudioClip>("missing"); }),
              assets / "audio/missing.wav: there is no such sound, nor one ending in .ogg");
    EXPECT_TRUE(ErrorOf([] {
                    Resources::Load<AudioClip>("broken");
                }).starts_with(assets / "audio/broken.wav: can't be read as a sound"));
    EXPECT_TRUE(ErrorOf([] {
                    Resources::Load<AudioClip>("broken.wav");
                }).starts_with(assets / "audio/broken.wav: can't be read as a sound"));
}

TEST_F(Sound, EveryCallWorksWithoutASoundCard)
{
    const auto beep = Resources::Load<AudioClip>("beep");
    EXPECT_EQ(Resources::Load<AudioClip>("beep"), beep);
    Entity& speaker = Entity::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>(beep, 0.5f);
    AudioSource& music = speaker.Add<AudioSource>(beep, 1, true);
    EXPECT_TRUE(Audio::IsSilent());

    source.Play();
    music.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "it starts again";
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); })) << "a clip of 0.1 s ends by itself";
    // Three times the clip's length, so a sound that didn't loop would have ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(music.IsPlaying()) << "a looping one goes on";
    music.PlayOnce(beep, 0.5f);
    music.SetVolume(2);
    EXPECT_EQ(music.Volume(), 1);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    Audio::SetPaused(true);
    source.Play();
    // Without the pause, the clip of 0.1 s would be over by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(source.IsPlaying()) << "a sound begun in the pause waits for its end";
    Audio::SetPaused(false);
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); }));

    Audio::SetMasterVolume(3);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    music.Play();
    speaker.SetActive(false);
    EXPECT_FALSE(music.IsPlaying()) << "a source that stops running stops its sound";
    music.Play();
    EXPECT_FALSE(music.IsPlaying());

    // Many sounds were played, yet the lack of a sound card is reported once. The second warning
    // comes from the Play after the speaker was switched off.
    const Texts warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("There is no sound: ")) << warnings[0];
    EXPECT_EQ(warnings[1], "The sound source on \"Speaker\" can't play while it is not running.");
}

/// What leaves the mixer, written by SDL's disk driver to a file as it plays, in real time.
class MixedSound : public EngineTest {
protected:
    /// A tone of 441 Hz at 0.6 of full scale, for a second.
    static constexpr float Height = 0.6f;
    // The steepest step between neighbouring samples of the tone itself at 44100 Hz: 0.6 * 2 * pi
    // * 441 / 44100, about 0.038.
    static constexpr float OwnStep = Height * 2 * 3.14159265f * 441 / 44100;

    MixedSound()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (assets / "mixed.raw").c_str(), 1);
        Files::Write(assets / "audio/tone.wav", WaveOf(1, [](uint32_t i) {
                         return Height * std::sin(2 * 3.14159265f * 441 * static_cast<float>(i) / 22050);
                     }));
        device.assetsFolder = assets.Path();
        Restart();
    }
    // The environment belongs to the whole process, so later tests would inherit the disk driver.
    ~MixedSound() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// Ends the run, which closes the device, and reads what it played: the left of each pair of floats.
    std::vector<float> Played()
    {
        // Before the read, because the file is complete only when the device has closed.
        Restart();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string bytes = Files::Read(assets / "mixed.raw");
        // A stereo pair is 8 bytes; an incomplete pair at the end is dropped by the division.
        std::vector<float> left(bytes.size() / (2 * sizeof(float)));
        for (size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], bytes.data() + i * 2 * sizeof(float), sizeof(float));
        return left;
    }

    static float Peak(std::span<const float> samples)
    {
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    TemporaryFolder assets;
};

TEST_F(MixedSound, ManySoundsAtOnceBendUnderFullScaleAndOneIsLeftAlone)
{
    const auto tone = Resources::Load<AudioClip>("tone");
    Entity& speaker = Entity::Create("Speaker");
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i)
        sources.push_back(&speaker.Add<AudioSource>(tone));
    EXPECT_FALSE(Audio::IsSilent());
    sources[0]->Play();
    // Leaves the first tone alone for longer than the eighth of a second measured below.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    for (size_t i = 1; i < sources.size(); ++i)
        sources[i]->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));

    const std::vector<float> played = Played();
    const auto first = std::find_if(played.begin(), played.end(), [](float sample) { return sample != 0; });
    // Guards the range on the next line, which reaches 5512 samples past the first sound.
    ASSERT_GT(played.end() - first, 44100 / 4);
    EXPECT_NEAR(Peak({first, first + 44100 / 8}), Height, 0.01f) << "one tone alone, as it is";
    // The three begun together could reach 1.8 by themselves, so staying below 1 takes the mixer's
    // bending, and staying above 0.95 shows that it doesn't just turn everything down.
    const float peak = Peak(played);
    EXPECT_LT(peak, 1) << "four at 0.6 each bend under full scale";
    EXPECT_GT(peak, 0.95f);
}

TEST_F(MixedSound, ASoundStoppedStartedAgainOrPausedFadesWithoutAClick)
{
    AudioSource& source = Entity::Create("Speaker").Add<AudioSource>(Resources::Load<AudioClip>("tone"));
    for (int i = 0; i < 6; ++i) {
        source.Play();
        // The waits grow from 70 to 115 ms, so the restarts cut the tone, whose period is about
        // 2.3 ms, at different points of its wave.
        std::this_thread::sleep_for(std::chrono::milliseconds(70 + 9 * i));
    }
    Audio::SetPaused(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Audio::SetPaused(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Gives the fade time to play out before Played closes the device.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const std::vector<float> played = Played();
    // A silent recording would have no steps at all and pass the check below.
    ASSERT_GT(Peak(played), Height * 0.9f);
    float largestStep = 0;
    for (size_t i = 1; i < played.size(); ++i)
        largestStep = std::max(largestStep, std::abs(played[i] - played[i - 1]));
    // The limit is about 0.094, which leaves room for fades that overlap but is far below a jump
    // of 0.6.
    EXPECT_LT(largestStep, 2.5f * OwnStep) << "a tone broken off jumps by up to its height, " << Height;
}

} // namespace

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Engine;
using namespace Testing;

namespace {

/// A wave file of a quiet tone: 16-bit mono samples at 22050 Hz.
std::string WaveOf(float seconds)
{
    const auto samples = static_cast<uint32_t>(seconds * 22050);
    std::string wave;
    const auto add = [&wave](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    wave += "RIFF";
    add(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    add(16, 4), add(1, 2), add(1, 2), add(22050, 4), add(22050 * 2, 4), add(2, 2), add(16, 2);
    wave += "data";
    add(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        add(static_cast<uint16_t>(i % 50 < 25 ? 800 : -800), 2);
    return wave;
}

/// Waits, in real time, for the sound device's thread to play on.
bool WaitFor(const std::function<bool()>& condition, double seconds = 3)
{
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
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(music.IsPlaying()) << "a looping one goes on";
    music.PlayOnce(beep, 0.5f);
    music.SetVolume(2);
    EXPECT_EQ(music.Volume(), 1);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    Audio::SetPaused(true);
    source.Play();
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

    const Texts warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("There is no sound: ")) << warnings[0];
    EXPECT_EQ(warnings[1], "The sound source on \"Speaker\" can't play while it is not running.");
}

} // namespace

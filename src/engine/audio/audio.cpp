/*
 * Keeps the game-wide sound settings per run and passes changes on to the device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/core/per_run.h"
#include "engine/math/numbers.h"

#include <utility>

namespace Engine::Audio {

using AudioDetail::Device;
using AudioDetail::Settings;

void SetPaused(bool isPaused)
{
    if (std::exchange(PerRun<Settings>().isPaused, isPaused) != isPaused)
        Device::Get().SetPaused(isPaused);
}

bool IsPaused()
{
    return PerRun<Settings>().isPaused;
}

void SetMasterVolume(float volume)
{
    // The setting goes in first: the device ignores its argument and reads masterVolume back when
    // it resets the channels.
    PerRun<Settings>().masterVolume = Clamp01(volume);
    Device::Get().SetMasterVolume(volume);
}

float MasterVolume()
{
    return PerRun<Settings>().masterVolume;
}

bool IsSilent()
{
    return Device::Get().IsSilent();
}

} // namespace Engine::Audio

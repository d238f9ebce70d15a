/*
 * Silences the game around an advert and restores the earlier pause state. Calls must pair: a
 * second SoundMute before SoundOpen would save the muted state itself.
 */
#include "sdk/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"

namespace Mivo::Extend::Sound {
namespace {

struct Saved {
    bool audioListennerPause = false;
};

} // namespace

void SoundMute()
{
    if (!USE_AUDIO_LISTENER)
        return;
    Engine::PerRun<Saved>().audioListennerPause = Engine::Audio::IsPaused();
    Engine::Audio::SetPaused(true);
}

void SoundOpen()
{
    if (USE_AUDIO_LISTENER)
        Engine::Audio::SetPaused(Engine::PerRun<Saved>().audioListennerPause);
}

} // namespace Mivo::Extend::Sound

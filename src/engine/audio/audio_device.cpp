#include "engine/audio/audio_device.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/math/numbers.h"

#include <SDL.h>

#include <string>

namespace Engine::AudioDetail {
namespace {

constexpr int Frequency = 44100;
constexpr int ChannelCount = 32;

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, 1024) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

} // namespace

Device& Device::Get()
{
    return PerRun<Device>();
}

Device::Device()
{
    std::string problem;
    if (OpenMixer()) {
        if (std::string(SDL_GetCurrentAudioDriver()) != "dummy") {
            _isSilent = false;
            _isOpen = true;
        } else {
            problem = "the sound driver is \"dummy\"";
            _isOpen = true;
        }
    } else {
        // The dummy driver plays to nobody, and lets every call work as it would with a sound card.
        problem = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _isOpen = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (_isSilent)
        Log::Warning("There is no sound: {}. The game goes on silent.", problem);
    if (_isOpen)
        _channels.resize(static_cast<size_t>(Mix_AllocateChannels(ChannelCount)));
}

Device::~Device()
{
    if (!_isOpen)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Device::MixVolume(float volume) const
{
    return RoundToInt(Clamp01(volume * PerRun<Settings>().masterVolume) * MIX_MAX_VOLUME);
}

Device::Voice Device::Play(Mix_Chunk& chunk, bool loops, float volume)
{
    if (!_isOpen)
        return {};
    int channel = 0;
    while (channel < static_cast<int>(_channels.size()) && Mix_Playing(channel))
        ++channel;
    if (channel == static_cast<int>(_channels.size()))
        return {};
    const bool isPaused = PerRun<Settings>().isPaused;
    // A sound that begins in the pause must not be heard for even one buffer.
    Mix_Volume(channel, isPaused ? 0 : MixVolume(volume));
    if (Mix_PlayChannel(channel, &chunk, loops ? -1 : 0) < 0)
        return {};
    if (isPaused) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixVolume(volume));
    }
    _channels[channel] = {++_lastTicket, volume};
    return {channel, _lastTicket};
}

bool Device::Owns(Voice voice) const
{
    return voice.channel >= 0 && voice.channel < static_cast<int>(_channels.size()) &&
           _channels[voice.channel].ticket == voice.ticket;
}

void Device::Stop(Voice voice)
{
    if (Owns(voice))
        Mix_HaltChannel(voice.channel);
}

bool Device::IsPlaying(Voice voice) const
{
    return Owns(voice) && Mix_Playing(voice.channel);
}

void Device::SetVolume(Voice voice, float volume)
{
    if (Owns(voice)) {
        _channels[voice.channel].volume = volume;
        Mix_Volume(voice.channel, MixVolume(volume));
    }
}

void Device::SetPaused(bool isPaused)
{
    if (!_isOpen)
        return;
    if (isPaused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void Device::SetMasterVolume(float)
{
    for (size_t channel = 0; channel < _channels.size(); ++channel)
        Mix_Volume(static_cast<int>(channel), MixVolume(_channels[channel].volume));
}

} // namespace Engine::AudioDetail

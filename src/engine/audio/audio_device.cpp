#include "engine/audio/audio_device.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/math/numbers.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace Engine::AudioDetail {
namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int FadeFrames = static_cast<int>(Device::FadeSeconds * Frequency);

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Floats, so that the channels' sum is not cut off at full scale before it can be bent under it.
        if (Mix_OpenAudioDevice(Frequency, AUDIO_F32SYS, Channels, 1024, nullptr, 0) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

/// On the mixer's thread: fades a channel's sound out once it is asked to, and keeps it silent after.
void Fade(int, void* stream, int length, void* data)
{
    auto& left = *static_cast<std::atomic<int>*>(data);
    int frames = left.load();
    if (frames < 0)
        return;
    auto* samples = static_cast<float*>(stream);
    const int count = length / static_cast<int>(sizeof(float) * Channels);
    for (int frame = 0; frame < count; ++frame) {
        const float gain = static_cast<float>(frames) / FadeFrames;
        for (int channel = 0; channel < Channels; ++channel)
            samples[frame * Channels + channel] *= gain;
        frames = std::max(frames - 1, 0);
    }
    left.store(frames);
}

/// The same below the knee, and above it nearing full scale without reaching it.
float Bend(float sample)
{
    constexpr float Room = 1 - Device::Knee;
    const float size = std::abs(sample);
    if (size <= Device::Knee)
        return sample;
    return std::copysign(Device::Knee + Room * std::tanh((size - Device::Knee) / Room), sample);
}

} // namespace

Device& Device::Get()
{
    return PerRun<Device>();
}

void Device::Master(void* data, Uint8* stream, int length)
{
    auto& device = *static_cast<Device*>(data);
    const bool isHeld = device._isHeld.load();
    int level = device._heldLevel.load();
    auto* samples = reinterpret_cast<float*>(stream);
    const int count = length / static_cast<int>(sizeof(float) * Channels);
    for (int frame = 0; frame < count; ++frame) {
        level = isHeld ? std::max(level - 1, 0) : std::min(level + 1, FadeFrames);
        const float gain = static_cast<float>(level) / FadeFrames;
        for (int channel = 0; channel < Channels; ++channel) {
            float& sample = samples[frame * Channels + channel];
            sample = Bend(gain * sample);
        }
    }
    device._heldLevel.store(level);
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
    if (_isOpen) {
        _channels.resize(static_cast<size_t>(Mix_AllocateChannels(ChannelCount)));
        Mix_SetPostMix(Master, this);
    }
}

Device::~Device()
{
    if (!_isOpen)
        return;
    Mix_SetPostMix(nullptr, nullptr);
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
    const int channel = FreeChannel();
    if (channel < 0)
        return {};
    const bool isPaused = PerRun<Settings>().isPaused;
    // A sound that begins in the pause must not be heard for even one buffer.
    Mix_Volume(channel, isPaused ? 0 : MixVolume(volume));
    // The channel's effects go when its sound ends, so each sound is given its fade anew.
    _fades[static_cast<size_t>(channel)].store(-1);
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, Fade, nullptr, &_fades[static_cast<size_t>(channel)]);
    if (Mix_PlayChannel(channel, &chunk, loops ? -1 : 0) < 0)
        return {};
    if (isPaused) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixVolume(volume));
    }
    _channels[channel] = {++_lastTicket, volume};
    return {channel, _lastTicket};
}

int Device::FreeChannel()
{
    const auto count = static_cast<int>(_channels.size());
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // All taken: one that fades out after its stop gives way, one whose fade is over first.
    int fading = -1;
    for (int channel = 0; channel < count; ++channel)
        if (_channels[static_cast<size_t>(channel)].ticket == 0) {
            fading = channel;
            if (_fades[static_cast<size_t>(channel)].load() == 0)
                break;
        }
    if (fading >= 0)
        Mix_HaltChannel(fading);
    return fading;
}

bool Device::Owns(Voice voice) const
{
    return voice.channel >= 0 && voice.channel < static_cast<int>(_channels.size()) &&
           _channels[voice.channel].ticket == voice.ticket;
}

void Device::Stop(Voice voice)
{
    if (!Owns(voice))
        return;
    // The channel stays taken, silent, until the mixer has played the fade; no source owns it now.
    _channels[voice.channel].ticket = 0;
    _fades[static_cast<size_t>(voice.channel)].store(FadeFrames);
    Mix_ExpireChannel(voice.channel, static_cast<int>(std::ceil(FadeSeconds * 1000)) + 50);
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
    if (isPaused) {
        // The whole sound fades out before it is held, and fades in again after.
        _isHeld.store(true);
        const Uint64 end = SDL_GetTicks64() + 100;
        while (_heldLevel.load() > 0 && SDL_GetTicks64() < end)
            SDL_Delay(1);
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
        _isHeld.store(false);
    }
}

void Device::SetMasterVolume(float)
{
    for (size_t channel = 0; channel < _channels.size(); ++channel)
        Mix_Volume(static_cast<int>(channel), MixVolume(_channels[channel].volume));
}

} // namespace Engine::AudioDetail

/*
 * Plays clips for an entity by holding voices, pairs of channel and ticket, which the device
 * checks before it acts on them. Play keeps one main voice and replaces it, while PlayOnce adds
 * voices to _once that sound side by side. Because the device ignores a stale voice, a sound may
 * end by itself without the source being told. Being deactivated or destroyed stops whatever is
 * left.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"

namespace Engine {
namespace {

AudioDetail::Device::Voice AsDevice(int channel, uint64_t ticket)
{
    return {channel, ticket};
}

} // namespace

AudioSource::AudioSource(Entity& entity, std::shared_ptr<AudioClip> clip, float volume, bool loops)
    : Component(entity), _clip(std::move(clip)), _volume(Clamp01(volume)), _loops(loops)
{}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    auto& device = AudioDetail::Device::Get();
    device.SetVolume(AsDevice(_voice.channel, _voice.ticket), _volume);
    // Each of these keeps its own scale: a source volume of 0.5 with a scale of 0.4 plays at 0.2.
    for (const Voice& voice : _once)
        device.SetVolume(AsDevice(voice.channel, voice.ticket), _volume * voice.volumeScale);
}

bool AudioSource::MayPlay() const
{
    if (IsRunning())
        return true;
    Log::Warning("The sound source on \"{}\" can't play while it is not running.", GetEntity().Name());
    return false;
}

void AudioSource::Play()
{
    if (!MayPlay())
        return;
    auto& device = AudioDetail::Device::Get();
    device.Stop(AsDevice(_voice.channel, _voice.ticket));
    _voice = {};
    if (_clip && _clip->_samples) {
        const auto voice = device.Play(*_clip->_samples->chunk, _loops, _volume);
        _voice = {voice.channel, voice.ticket, 1};
    }
}

void AudioSource::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!MayPlay())
        return;
    auto& device = AudioDetail::Device::Get();
    // Finished voices are dropped here, so _once doesn't grow with each sound played.
    std::erase_if(_once, [&device](const Voice& voice) {
        return !device.IsPlaying(AsDevice(voice.channel, voice.ticket));
    });
    if (clip && clip->_samples) {
        const float scale = Clamp01(volumeScale);
        const auto voice = device.Play(*clip->_samples->chunk, false, _volume * scale);
        // Ticket 0 means the device didn't start the sound, so there is no voice to keep.
        if (voice.ticket)
            _once.push_back({voice.channel, voice.ticket, scale});
    }
}

void AudioSource::Stop()
{
    // Returning first keeps a source that never played from opening the sound device through
    // Device::Get, even in its destructor.
    if (!_voice.ticket && _once.empty())
        return;
    auto& device = AudioDetail::Device::Get();
    device.Stop(AsDevice(_voice.channel, _voice.ticket));
    for (const Voice& voice : _once)
        device.Stop(AsDevice(voice.channel, voice.ticket));
    _voice = {};
    _once.clear();
}

bool AudioSource::IsPlaying() const
{
    // Answers for Play's voice alone; sounds from PlayOnce don't count.
    return _voice.ticket && AudioDetail::Device::Get().IsPlaying(AsDevice(_voice.channel, _voice.ticket));
}

void AudioSource::Deactivated()
{
    Stop();
}

} // namespace Engine

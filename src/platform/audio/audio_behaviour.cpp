/*
 * Collects the object's audio sources once at creation and plays them by index, ignoring an index
 * beyond the list.
 */
#include "platform/audio/audio_behaviour.h"

#include "engine/scene/entity.h"

void AudioBehaviour::Created()
{
    // Indexes are positions among the sources found, so reordering the sources in the scene
    // changes which sound each method plays.
    audioSource.clear();
    for (const auto& component : GetEntity().Components())
        if (auto* source = dynamic_cast<Engine::AudioSource*>(component.get()))
            audioSource.push_back(source);
}

void AudioBehaviour::PlayBgm()
{
    Play(0);
}

void AudioBehaviour::StopBgm()
{
    if (!audioSource.empty())
        audioSource[0]->Stop();
}

void AudioBehaviour::PlayBeat()
{
    Play(1);
}

void AudioBehaviour::PlayBtnClick()
{
    Play(2);
}

void AudioBehaviour::PlayCollect()
{
    Play(3);
}

void AudioBehaviour::Play(size_t index)
{
    if (index < audioSource.size())
        audioSource[index]->Play();
}

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

#include <vector>

/// The four sound sources of the music and the interface, on one object of the scene, by their order
/// among its components: 0 the background music, 1 the beat of the fights' hits, 2 the button click,
/// 3 the pick-up. Their clips, looping and volumes are the scene's. A source that is missing plays
/// nothing.
class AudioBehaviour : public Engine::Component {
public:
    using Component::Component;

    /// Every source on the object, in component order.
    std::vector<Engine::AudioSource*> audioSource;

    /// From its start.
    void PlayBgm();
    void StopBgm();
    /// These restart a sound that still plays.
    void PlayBeat();
    void PlayBtnClick();
    void PlayCollect();

protected:
    void Created() override;

private:
    void Play(size_t index);
};

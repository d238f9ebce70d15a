#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

#include <memory>

/// The object in the scene that carries the gameplay's sound sources, one for each clip of the sound
/// table. The sources belong to its entity and live as long as it does.
namespace Game::Views::Gameplay {

class SoundSourceContainer : public Engine::Component {
public:
    using Component::Component;

    /// A new source on this object with the clip at the volume (0 to 1); it does not play yet.
    Engine::AudioSource& RegisterSound(std::shared_ptr<Engine::AudioClip> clip, float volume);
};

} // namespace Game::Views::Gameplay

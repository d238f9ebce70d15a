/*
 * Adds a new audio source to the container's entity on every call, so a clip registered twice gets
 * two.
 */
#include "game/world/sound/sound_source_container.h"

#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

Engine::AudioSource& SoundSourceContainer::RegisterSound(std::shared_ptr<Engine::AudioClip> clip,
                                                         float volume)
{
    return GetEntity().Add<Engine::AudioSource>(std::move(clip), volume);
}

} // namespace Game::Views::Gameplay

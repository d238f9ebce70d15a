#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/resources.h"
#include "game/components/effects_initializer.h"
#include "game/world/sound/sound_source_container.h"
#include "platform/audio/audio_behaviour.h"
#include "scenes/main/scene_parts.h"

using namespace Engine;

namespace GameScenes {
namespace {

/// The source of one of the interface's sounds.
void Source(Entity& entity, const char* clip, float volume, bool loops = false)
{
    entity.Add<AudioSource>(Resources::Load<AudioClip>(clip), volume, loops);
}

} // namespace

void BuildSoundObjects(Entity& game)
{
    game.AddChild("Sounds").Add<Game::Views::Gameplay::SoundSourceContainer>();

    // In the order of their roles: music, beat, click, pick-up.
    Entity& audio = game.AddChild("Audio");
    Source(audio, "music", 0.55f, true);
    Source(audio, "ui_beat", 0.7f);
    Source(audio, "ui_click", 0.8f);
    Source(audio, "ui_collect", 0.6f);
    audio.Add<AudioBehaviour>();

    // The bursts that the world plays most, once, far below the sea where no camera looks.
    Entity& warmUp = game.AddChild("EffectsWarmUp", Vec3(0, -200, 0));
    std::vector<ParticleSystem*> effects;
    for (const char* preset : {"collect", "punch", "gem_sparkle", "wall_chips", "wall_dust", "fireworks"}) {
        auto& effect = warmUp.AddChild(preset).Add<ParticleSystem>();
        effect.Use(preset);
        effects.push_back(&effect);
    }
    warmUp.Add<Game::Views::EffectsInitializer>({._effects = effects});
}

} // namespace GameScenes

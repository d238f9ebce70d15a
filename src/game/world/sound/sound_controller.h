#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/seeded_random.h"
#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/sound_settings.h"
#include "game/world/sound/sound_source_container.h"

#include <map>
#include <vector>

/// Plays the gameplay's sounds from a table of events: whenever one of its events is raised anywhere in
/// the context, its sound plays, unless the player has turned sound off. Each sound of the settings has
/// its own sources on the scene's sound container, one for each clip. It raises no events.
namespace Game::Controllers::Gameplay {

class SoundController : public Corvix::Essence::Controller {
public:
    /// Plays its clips in turn or at random, no more often than its shortest interval allows.
    class SoundPlayer {
    public:
        SoundPlayer(std::vector<Engine::AudioSource*> sources, DataTypes::SoundData data);

        /// Dropped within the shortest interval of the last play, in unscaled time.
        void Play();

    private:
        std::vector<Engine::AudioSource*> _sources;
        DataTypes::SoundData _data;
        Engine::SeededRandom _randomizer;
        float _timeStamp = 0;
        int32_t _iteration = 0;
    };

    SoundController(Views::Gameplay::SoundSourceContainer& container, Models::GameModel& model,
                    Configs::SoundSettings& settings);

    void PlaySound(DataTypes::SoundID id);

private:
    void AddSound(const DataTypes::SoundData& data);
    void RegisterSound(const Corvix::Essence::CorvixEvent<>& key, DataTypes::SoundID id);

    Views::Gameplay::SoundSourceContainer& _container;
    Models::GameModel& _model;
    std::map<DataTypes::SoundID, SoundPlayer> _soundsById;
    std::map<int, DataTypes::SoundID> _soundsByEvent;
};

} // namespace Game::Controllers::Gameplay

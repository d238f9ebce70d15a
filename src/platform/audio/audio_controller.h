#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "platform/audio/audio_behaviour.h"

/// Drives the music and the interface sounds of the scene's AudioBehaviour from events, while the
/// player has sound on. The music follows the sound setting at the end of the frame in which the
/// controller is made or the setting changes: it starts again from the beginning, or stops. That wait
/// runs on the persistent game manager, not on the scene's context.
class AudioController : public Corvix::Essence::Controller {
public:
    AudioController(AudioBehaviour& behaviour, Game::Models::GameModel& model);

private:
    /// Decides at the end of this frame, from the flag as it stands then.
    void PlayBgm();
    void ApplyBgm();
    void PlayBeat();
    void PlayBtnClick();
    void PlayCollect();

    AudioBehaviour& _behaviour;
    Game::Models::GameModel& _model;
};

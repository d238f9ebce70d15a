/*
 * Maps game events to the sounds of the audio behaviour, checking the model's sound flag at the
 * moment of playing. Effects play directly in the event's handler. Music takes a detour through
 * the game manager, which calls ApplyBgm once the frame has ended.
 */
#include "platform/audio/audio_controller.h"

#include "game/data/events.h"
#include "sdk/game_manager.h"

namespace {

using Game::Constants::Events;

Engine::Routine EndOfThisFrame()
{
    co_await Engine::EndOfFrame();
}

} // namespace

AudioController::AudioController(AudioBehaviour& behaviour, Game::Models::GameModel& model)
    : _behaviour(behaviour), _model(model)
{
    AddListener(Events::ChangeAudioSet, &AudioController::PlayBgm);
    AddListener(Events::ButtonClicked, &AudioController::PlayBtnClick);
    AddListener(Events::MobCollected, &AudioController::PlayCollect);
    AddListener(Events::GemCollected, &AudioController::PlayCollect);
    AddListener(Events::HeroPunch, &AudioController::PlayBeat);
    AddListener(Events::HeroKickCompleted, &AudioController::PlayBeat);
    AddListener(Events::HeroFatalityCompleted, &AudioController::PlayBeat);
    AddListener(Events::BossPunch, &AudioController::PlayBeat);
    AddListener(Events::BossFatalityCompleted, &AudioController::PlayBeat);
    // Nothing announces the setting at the start, so the controller applies it once itself.
    PlayBgm();
}

// Several changes in one frame queue several calls, but each reads the flag as it finally stands,
// so they agree on playing or stopping.
void AudioController::PlayBgm()
{
    // The scene, and this controller with it, may be gone by the end of the frame. Every scene that
    // has music has made the game manager before.
    if (GameManager* manager = GameManager::Instance())
        manager->DelayFunc(EndOfThisFrame(), Engine::Guarded(this, [this] { ApplyBgm(); }));
}

void AudioController::ApplyBgm()
{
    if (_model.IsSoundDisabled)
        _behaviour.StopBgm();
    else
        _behaviour.PlayBgm();
}

// Turning sound off silences later effects; one already playing runs on, since StopBgm touches the
// music source alone.
void AudioController::PlayBeat()
{
    if (!_model.IsSoundDisabled)
        _behaviour.PlayBeat();
}

void AudioController::PlayBtnClick()
{
    if (!_model.IsSoundDisabled)
        _behaviour.PlayBtnClick();
}

void AudioController::PlayCollect()
{
    if (!_model.IsSoundDisabled)
        _behaviour.PlayCollect();
}

#pragma once

/// The game's sound as a whole. Without a sound device (or with SDL_AUDIODRIVER=dummy, as in tests) the
/// run warns once and goes on silent: every call works, and sources play to nobody.
namespace Engine::Audio {

/// Holds every sound where it is; one started during the pause waits for its end. An advert pauses
/// the sound this way while it plays.
void SetPaused(bool isPaused);
bool IsPaused();

/// 0 to 1, on top of each source's own volume; 1 at the start of a run.
void SetMasterVolume(float volume);
float MasterVolume();

/// Whether sound reaches nobody. Asking opens the sound device.
bool IsSilent();

} // namespace Engine::Audio

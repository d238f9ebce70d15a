#pragma once

namespace Mivo::Extend::Sound {

/// The game is silent while an advert plays: SoundMute saves the engine's audio pause and turns it on,
/// SoundOpen puts the saved state back.
constexpr bool USE_AUDIO_LISTENER = true;

void SoundMute();
void SoundOpen();

} // namespace Mivo::Extend::Sound

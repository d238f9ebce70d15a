/*
 * Finds a sound file by name, reads it whole and decodes it with the mixer when one is open, or
 * else only checks what it can.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/storage/resources.h"

#include <SDL.h>

namespace Engine {

using AudioDetail::Samples;

AudioClip::AudioClip(std::string name, std::unique_ptr<Samples> samples)
    : _name(std::move(name)), _samples(std::move(samples))
{}

// Defaulted here, where Samples is a complete type, since unique_ptr can't delete an incomplete
// one.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& name)
{
    const std::string base = Resources::FilePath("audio/" + name);
    std::string path = base;
    if (!name.ends_with(".wav") && !name.ends_with(".ogg")) {
        path = base + ".wav";
        if (!Files::Exists(path))
            path = base + ".ogg";
        if (!Files::Exists(path))
            throw FileError(base + ".wav", "there is no such sound, nor one ending in .ogg");
    }
    const std::string bytes = Files::Read(path);

    auto& device = AudioDetail::Device::Get();
    // The stream reads straight from bytes, which must stay alive until decoding ends. The 1
    // passed to either loader makes it close the stream, even on failure.
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<Samples> samples;
    if (device.IsOpen()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1))
            samples = std::make_unique<Samples>(chunk);
        else
            throw FileError(path, std::string("can't be read as a sound: ") + Mix_GetError());
    } else if (path.ends_with(".wav")) {
        // With no mixer at all a wave file can still be checked.
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(file, 1, &spec, &buffer, &length))
            throw FileError(path, std::string("can't be read as a sound: ") + SDL_GetError());
        SDL_FreeWAV(buffer);
    } else {
        // An .ogg goes unchecked without the mixer, and since no loader took the stream it is
        // closed by hand.
        SDL_RWclose(file);
    }
    // make_shared can't reach the private constructor.
    return std::shared_ptr<AudioClip>(new AudioClip(name, std::move(samples)));
}

} // namespace Engine

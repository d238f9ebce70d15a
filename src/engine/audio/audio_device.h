#pragma once

// The SDL_mixer side of the sound; private to the audio folder.

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace Engine::AudioDetail {

/// The mixer of one run, opened on first use. Each sound plays on a channel under a ticket, so that
/// a source never touches a channel that has since passed to another sound.
///
/// The channels are summed as floats, and the sum is bent softly under full scale where it comes near
/// it, so that many sounds at once never clip. A sound that is stopped or started again while it plays
/// fades out in a few milliseconds instead of breaking off with a click, and so does the whole sound
/// when it is paused, fading in again when it goes on.
class Device {
public:
    static constexpr int ChannelCount = 32;
    /// Where the sum begins to bend, and how long a stopped sound takes to fade out.
    static constexpr float Knee = 0.75f;
    static constexpr float FadeSeconds = 0.005f;

    static Device& Get();

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Whether clips can be decoded and played, if only to nobody.
    bool IsOpen() const { return _isOpen; }
    bool IsSilent() const { return _isSilent; }

    struct Voice {
        int channel = -1;
        uint64_t ticket = 0;
    };
    Voice Play(Mix_Chunk& chunk, bool loops, float volume);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);

    void SetPaused(bool isPaused);
    void SetMasterVolume(float volume);

private:
    struct Channel {
        uint64_t ticket = 0;
        float volume = 1;
    };

    /// On the mixer's thread: fades the sum out and in for the pause, and bends it under full scale.
    static void Master(void* data, Uint8* stream, int length);
    /// A channel to play on: a free one, else one that fades out after its stop; -1 when every one
    /// plays a sound that a source holds.
    int FreeChannel();
    bool Owns(Voice voice) const;
    int MixVolume(float volume) const;

    std::vector<Channel> _channels;
    /// Per channel, the frames left of its fade out, or -1 while it is not fading; written here,
    /// read and counted down by the mixer's thread.
    std::array<std::atomic<int>, ChannelCount> _fades;
    /// Whether the sum fades out for the pause, and how far in it is, in frames of the fade.
    std::atomic<bool> _isHeld = false;
    std::atomic<int> _heldLevel = 0;
    uint64_t _lastTicket = 0;
    bool _isOpen = false;
    bool _isSilent = true;
};

/// A clip's sound, in the device's format.
struct Samples {
    explicit Samples(Mix_Chunk* chunk) : chunk(chunk) {}
    ~Samples() { Mix_FreeChunk(chunk); }
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;

    Mix_Chunk* chunk;
};

/// What holds whether or not a device is open.
struct Settings {
    bool isPaused = false;
    float masterVolume = 1;
};

} // namespace Engine::AudioDetail

#pragma once

#include <memory>
#include <string>

namespace Engine {

namespace AudioDetail {
struct Samples;
}

/// A sound decoded into memory, loaded by name through Resources from assets/audio, as a .wav or .ogg
/// file: Resources::Load<AudioClip>("punch") reads "audio/punch.wav" or, failing that, "audio/punch.ogg".
/// A name may carry its ending. Sources share a clip; it lives as long as any of them holds it.
class AudioClip {
public:
    /// Throws FileError for a missing or damaged file.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }

private:
    friend class AudioSource;

    AudioClip(std::string name, std::unique_ptr<AudioDetail::Samples> samples);

    std::string _name;
    /// Null while the game is silent.
    std::unique_ptr<AudioDetail::Samples> _samples;
};

} // namespace Engine

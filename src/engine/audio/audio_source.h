#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// Plays clips at a volume of 0 to 1. The sound is not placed in space. A source that stops running
/// stops its sounds.
///
///     AudioSource& music = jukebox.Add<AudioSource>(Resources::Load<AudioClip>("music"), 0.6f, true);
///     music.Play();
class AudioSource final : public Component {
public:
    explicit AudioSource(Entity& entity, std::shared_ptr<AudioClip> clip = nullptr, float volume = 1,
                         bool loops = false);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops what the source plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the next Play on.
    bool Loops() const { return _loops; }
    void SetLoop(bool loops) { _loops = loops; }

    /// Plays the clip from its start; one that still plays starts again. A source that is not running
    /// plays nothing, with a warning.
    void Play();
    /// Plays a clip once on top of whatever the source plays, at a share of its volume.
    void PlayOnce(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    /// Stops the clip and whatever plays once.
    void Stop();

    /// The clip plays, or holds in a pause.
    bool IsPlaying() const;

private:
    struct Voice {
        int channel = -1;
        uint64_t ticket = 0;
        float volumeScale = 1;
    };

    bool MayPlay() const;
    void Deactivated() override;

    std::shared_ptr<AudioClip> _clip;
    float _volume;
    bool _loops;
    Voice _voice;
    std::vector<Voice> _once;
};

} // namespace Engine

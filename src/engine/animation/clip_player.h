#pragma once

#include "engine/animation/clip_mixer.h"

namespace Engine {

/// The simple clip player: a few named clips, played, stopped and posed by name, with no state machine.
/// Several may play at once; each playing clip has full weight unless it fades.
///
///     mob.Add<ClipPlayer>().AddClip(idle);
///     mob.Get<ClipPlayer>()->State("Idle_Mob")->SetSpeed(1.2f);
class ClipPlayer : public ClipMixer {
public:
    using ClipMixer::ClipMixer;

    /// Under the clip's own name unless another is given. A second clip of a name replaces the first.
    ClipPlayer& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});

    /// Null when no clip has the name. Good for as long as the player lives.
    AnimationState* State(const std::string& name) const;

    /// Plays the clip alone, from where its time stands; every other clip stops. False when there is
    /// no such clip.
    bool Play(const std::string& name);
    /// Fades the clip in and every other out over the seconds.
    bool CrossFade(const std::string& name, float seconds);
    /// Stops the clip and rewinds it.
    void Stop(const std::string& name);
    void Stop();

    bool IsPlaying(const std::string& name) const;

private:
    std::vector<std::pair<std::string, AnimationState*>> _named;
};

} // namespace Engine

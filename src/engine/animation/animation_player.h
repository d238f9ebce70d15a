#pragma once

#include "engine/animation/clip_mixer.h"

namespace Engine {

/// How to go over to a clip: its speed, the seconds of the cross-fade from whatever played before, and
/// a call for when it ends.
struct ClipTransition {
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    float fadeDuration = 0.25f;
    std::function<void()> ended;
};

/// The animation-state player: plays one clip at a time, cross-fading from the one before. The state it
/// returns belongs to the player and is good for as long as the player lives.
///
///     AnimationState& punch = player.Play({.clip = punchClip, .fadeDuration = 0.1f});
///     co_await WaitUntil([&punch] { return punch.HasReachedEnd() || !punch.IsPlaying(); });
class AnimationPlayer : public ClipMixer {
public:
    using ClipMixer::ClipMixer;

    /// Starts the clip from its beginning, also when it is already playing, with the transition's speed
    /// and end call. Every other state fades out over the same time, and calls nothing more.
    AnimationState& Play(const ClipTransition& transition);

    /// The state played last, or null.
    AnimationState* Current() const { return _current; }

    /// Lets everything fade out over the seconds.
    void Stop(float fadeDuration = 0);

private:
    AnimationState* _current = nullptr;
};

/// Waits until the state has played to its end, or its player has gone over to something else.
Wait WaitForEnd(const AnimationState& state);

} // namespace Engine

/*
 * Cross-fades between clips by moving state weights: the chosen state goes to 1 and the others to
 * 0.
 */
#include "engine/animation/animation_player.h"

#include "engine/core/routine.h"
#include "engine/scene/entity.h"

#include <stdexcept>

namespace Engine {

AnimationState& AnimationPlayer::Play(const ClipTransition& transition)
{
    if (!transition.clip)
        throw std::invalid_argument("\"" + GetEntity().Name() + "\" was asked to play no clip");
    AnimationState& next = StateOf(transition.clip);
    // Runs while the state still has its old time and weight, which the steps below reset.
    LeaveEcho(next, transition.fadeDuration);
    // A clip that is already playing drops to weight 0 at once, so that its fade-in starts from
    // nothing.
    if (transition.fadeDuration > 0 && next.Weight() > 0)
        FadeWeight(next, 0, 0);
    for (const auto& state : States())
        if (state.get() != &next)
            FadeWeight(*state, 0, transition.fadeDuration);
    next.SetTime(0);
    next.SetSpeed(transition.speed);
    next.ended = transition.ended;
    FadeWeight(next, 1, transition.fadeDuration);
    _current = &next;
    return next;
}

void AnimationPlayer::Stop(float fadeDuration)
{
    for (const auto& state : States())
        FadeWeight(*state, 0, fadeDuration);
    // Cleared at once, even while the states are still fading out.
    _current = nullptr;
}

// The wait holds a reference to the state, so the player must outlive it.
Wait WaitForEnd(const AnimationState& state)
{
    return WaitUntil([&state] { return state.HasReachedEnd() || !state.IsPlaying(); });
}

} // namespace Engine

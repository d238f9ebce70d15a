/*
 * Keeps one clip transition for each trigger and plays clips from that table. InitAnimations has
 * to fill it first, since the other methods look triggers up through GetAnimation, which logs a
 * trigger it can't find. AddAnimationTransition hangs a follow-up on a stored entry, and
 * PlayAnimation hands that entry to the player, so a chained clip starts the next one by the same
 * path.
 */
#include "game/characters/animated_character.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"

namespace Game::Views::Gameplay {

using DataTypes::Trigger;

void AnimatedCharacter::InitAnimations(const std::vector<DataTypes::AnimationData>& animations)
{
    for (const DataTypes::AnimationData& animation : animations) {
        if (_transitions.contains(animation.Trigger)) {
            Engine::Log::Error("Trying to register animation \"{}\" twice",
                               Engine::EnumName(animation.Trigger));
            continue;
        }
        _transitions.emplace(animation.Trigger, Engine::ClipTransition{.clip = animation.AnimationClip.Load(),
                                                                       .speed = animation.Speed,
                                                                       .fadeDuration = animation.FadeTime});
    }
}

void AnimatedCharacter::AddAnimationTransition(Trigger trigger, Trigger endState)
{
    // The end state is looked up only when the clip ends, so it may be registered after this call;
    // the trigger itself must already be there.
    if (Engine::ClipTransition* transition = GetAnimation(trigger))
        transition->ended = [this, endState] { PlayAnimation(endState); };
}

Engine::ClipTransition* AnimatedCharacter::GetAnimation(Trigger trigger)
{
    const auto found = _transitions.find(trigger);
    if (found == _transitions.end()) {
        Engine::Log::Error("Animation \"{}\" is not registered", Engine::EnumName(trigger));
        return nullptr;
    }
    // A std::map does not move its entries on insertion, so the pointer stays valid while more
    // triggers are registered.
    return &found->second;
}

Engine::AnimationState* AnimatedCharacter::PlayAnimation(Trigger trigger)
{
    const Engine::ClipTransition* transition = GetAnimation(trigger);
    if (!transition || !transition->clip)
        return nullptr;
    Engine::AnimationState& state = _animationPlayer.Play(*transition);
    // Rewinds the state, so that a trigger repeated in mid-clip starts over.
    state.SetTime(0);
    return &state;
}

Engine::Routine AnimatedCharacter::FadeToAnimation(Trigger trigger)
{
    const Engine::ClipTransition* transition = GetAnimation(trigger);
    // An unregistered trigger ends the routine at once, without a wait.
    if (!transition)
        co_return;
    const float fadeDuration = transition->fadeDuration;
    PlayAnimation(trigger);
    co_await Engine::WaitSeconds(fadeDuration);
}

} // namespace Game::Views::Gameplay

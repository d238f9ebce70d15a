/*
 * Waits on an animator by testing its current state against the trigger's hash, with weak
 * references that are tested again at each check because the animator may go between frames.
 */
#include "framework/extensions/animator_extensions.h"

namespace Plugins::Corvix::Extensions {

Engine::Routine SetTriggerAndWaitForStart(Engine::Weak<Engine::Animator> animator, int trigger, int layer)
{
    if (!animator)
        co_return;
    animator->SetTrigger(trigger);
    // If no state of that name is ever entered, this waits for as long as the animator lives.
    co_await Engine::WaitUntil([animator, trigger, layer] {
        return !animator || animator->CurrentStateInfo(layer).shortNameHash == trigger;
    });
}

Engine::Routine WaitForAnimationEnd(Engine::Weak<Engine::Animator> animator, int trigger, int layer)
{
    // Any other current state ends the wait at once, so SetTriggerAndWaitForEnd waits for the
    // start first; otherwise the state playing before the transition could end it immediately.
    co_await Engine::WaitWhile([animator, trigger, layer] {
        if (!animator)
            return false;
        const Engine::AnimatorStateInfo state = animator->CurrentStateInfo(layer);
        return state.shortNameHash == trigger && state.normalizedTime < state.length;
    });
}

Engine::Routine SetTriggerAndWaitForEnd(Engine::Weak<Engine::Animator> animator, int trigger, int layer)
{
    co_await SetTriggerAndWaitForStart(animator, trigger, layer);
    co_await WaitForAnimationEnd(animator, trigger, layer);
}

bool IsAnimationEnded(const Engine::Animator& animator, int trigger, int layer)
{
    const Engine::AnimatorStateInfo state = animator.CurrentStateInfo(layer);
    return state.shortNameHash != trigger || state.normalizedTime >= state.length;
}

float GetCurrentStateDuration(const Engine::Animator& animator, int layer)
{
    return animator.CurrentStateInfo(layer).length;
}

} // namespace Plugins::Corvix::Extensions

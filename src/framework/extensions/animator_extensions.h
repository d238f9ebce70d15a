#pragma once

#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"

/// Setting an animator's trigger and waiting on its states. A state and a trigger are both named by
/// the 32-bit hash of their short name (Engine::Animator::Hash); the animator has one layer, 0. The
/// routines end early when the animator is gone.
namespace Plugins::Corvix::Extensions {

/// Sets the trigger, then ends in the first frame, this one included, whose current state is the one
/// of that name.
Engine::Routine SetTriggerAndWaitForStart(Engine::Weak<Engine::Animator> animator, int trigger,
                                          int layer = 0);

/// Waits while the current state is the one of that name and has not played to its length.
Engine::Routine WaitForAnimationEnd(Engine::Weak<Engine::Animator> animator, int trigger, int layer = 0);

Engine::Routine SetTriggerAndWaitForEnd(Engine::Weak<Engine::Animator> animator, int trigger, int layer = 0);

/// True while another state plays; otherwise when the normalized time has reached the length.
bool IsAnimationEnded(const Engine::Animator& animator, int trigger, int layer = 0);

/// Seconds.
float GetCurrentStateDuration(const Engine::Animator& animator, int layer = 0);

} // namespace Plugins::Corvix::Extensions

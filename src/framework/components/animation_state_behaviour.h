#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"

/// Reports, through signals, that its animator state was entered, left, or played to its end. The
/// end is when the state's normalized time (which counts plays) reaches the clip's length in seconds,
/// compared as plain numbers; it is reported once a visit.
///
///     animator.AddBehaviour("Open", std::make_shared<AnimationStateBehaviour>());
class AnimationStateBehaviour : public Engine::AnimatorStateBehaviour {
public:
    Engine::Signal<Engine::AnimatorStateInfo> StateEnter;
    Engine::Signal<Engine::AnimatorStateInfo> StateExit;
    Engine::Signal<Engine::AnimatorStateInfo> StateFinished;

    void StateEntered(const Engine::AnimatorStateInfo& state) override
    {
        _isFinished = false;
        StateEnter.Invoke(state);
    }

    void StateUpdated(const Engine::AnimatorStateInfo& state) override
    {
        if (!_isFinished && state.normalizedTime >= state.length) {
            _isFinished = true;
            StateFinished.Invoke(state);
        }
    }

    void StateExited(const Engine::AnimatorStateInfo& state) override { StateExit.Invoke(state); }

private:
    bool _isFinished = false;
};

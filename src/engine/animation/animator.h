#pragma once

#include "engine/animation/clip_mixer.h"

#include <cstdint>
#include <string_view>

namespace Engine {

/// What an Animator plays: states, each a clip, and the triggers that go from one to another.
/// States and triggers are named; the first state is where it starts.
struct AnimatorGraph {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        /// Played when this state's clip ends; empty to hold the last pose (or loop).
        std::string next;
        float nextFadeDuration = 0.1f;
    };
    struct Transition {
        /// Empty: from any state.
        std::string from;
        std::string trigger;
        std::string to;
        float fadeDuration = 0.1f;
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// The playing state as the trigger helpers see it.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    /// Counts plays: 1 at the end of the first.
    float normalizedTime = 0;
    /// Seconds.
    float length = 0;
    bool isLooping = false;
};

/// Told when its state of an Animator is entered, on every animation step while it plays, and when it
/// is left.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void StateEntered(const AnimatorStateInfo& /*state*/) {}
    virtual void StateUpdated(const AnimatorStateInfo& /*state*/) {}
    virtual void StateExited(const AnimatorStateInfo& /*state*/) {}
};

/// The trigger-driven animator: a set trigger is taken in the next animation step, and a transition
/// from the current state (or from any) that asks for it cross-fades to its target. A trigger that no
/// transition takes stays set until one does or it is reset. Names go by their 32-bit hash.
///
///     chest.Add<Animator>(graph).SetTrigger("ChestOpen");
class Animator : public ClipMixer {
public:
    Animator(Entity& entity, std::shared_ptr<const AnimatorGraph> graph);

    static int32_t Hash(std::string_view name);

    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
    void ResetTrigger(int32_t hash);

    /// Back to the first state from its start, with no trigger set.
    void Rebind();

    /// `layer` is 0: there is one.
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;

    /// The behaviour belongs to the animator from now on.
    void AddBehaviour(const std::string& state, std::shared_ptr<AnimatorStateBehaviour> behaviour);

private:
    struct Node {
        const AnimatorGraph::State* state;
        int32_t hash;
        AnimationState* playing;
        std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
    };

    void BeforeStep() override;
    void Enter(size_t node, float fadeDuration);
    AnimatorStateInfo InfoOf(const Node& node) const;
    int Find(const std::string& name) const;

    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<Node> _nodes;
    std::vector<int32_t> _triggers;
    int _current = -1;
};

} // namespace Engine

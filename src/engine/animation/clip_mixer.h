#pragma once

#include "engine/animation/animation_state.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// What the clip players share: a set of states, each with a weight, blended onto the nodes below the
/// entity. A track moves the entity of its name: this entity or any below it, the first found. In each
/// frame's animation step the playing states move on, their events and ends are called, and the blend
/// is written to the nodes' local poses; where the weights add up to less than 1, the node's pose from
/// before it was first animated fills the rest, and a node that nothing moves any more goes back to that
/// pose once. Clip events are heard by name:
///
///     player.Event("OnPunchDamage").AddListener(this, &BossView::OnPunchDamage);
class ClipMixer : public Component {
public:
    explicit ClipMixer(Entity& entity) : Component(entity) {}

    /// Scaled time by default; unscaled time runs on while the game is frozen.
    void SetUnscaledTime(bool isUnscaled) { _isUnscaled = isUnscaled; }

    /// Raised in the animation step when a playing state passes an event of this name. One is raised at
    /// most once for each time its clip passes it, however long the frame, and never by a state that
    /// is fading out.
    Signal<>& Event(const std::string& name) { return _events[name]; }

    /// What the engine does in the animation step, for this player alone: moves on by the seconds
    /// (not scaled again), calls events and ends, then poses the nodes.
    void Step(float seconds);
    /// Poses the nodes from the states as they stand, without moving time or calling anything.
    void Apply();

    const std::vector<std::unique_ptr<AnimationState>>& States() const { return _states; }

protected:
    /// The state of the clip, made on first use.
    AnimationState& StateOf(std::shared_ptr<const AnimationClip> clip);
    /// Moves the state's weight to `weight` over the seconds; at once when they are not above 0.
    static void FadeWeight(AnimationState& state, float weight, float seconds);
    /// Lets a copy of the state fade out from where it stands, so that the state itself can restart.
    void LeaveEcho(const AnimationState& state, float seconds);

    /// At the start of each step, before time moves.
    virtual void BeforeStep() {}

    void Activated() override;
    void Deactivated() override;

private:
    friend class AnimationLoop;
    void StepFrame();

    struct Binding {
        Weak<Entity> entity;
        NodePose rest;
    };

    Binding* Bind(const std::string& target);
    void Advance(AnimationState& state, float seconds);
    /// Says whether the state is still wanted afterwards.
    bool CallDue(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::unordered_map<std::string, Signal<>> _events;
    std::unordered_map<std::string, Binding> _bindings;
    /// The nodes that the last pose wrote.
    std::vector<Binding*> _written;
    bool _isUnscaled = false;
};

} // namespace Engine

#pragma once

#include "engine/core/routine.h"
#include "engine/core/tracked.h"

#include <array>
#include <string>

namespace Engine {

class Collider;
class Entity;

/// A piece of behaviour on an entity, which owns it. A component is running while it is switched on
/// and its entity is active in the hierarchy; only then does the engine call it each frame. What a
/// callback throws is logged, and the frame goes on.
///
///     class Spinner : public Component {
///     public:
///         using Component::Component;
///
///     private:
///         void Update() override { GetEntity().Rotate({0, 90 * Time::DeltaTime(), 0}); }
///     };
///     coin.Add<Spinner>();
class Component : public Tracked {
public:
    explicit Component(Entity& entity) : _entity(entity) {}
    virtual ~Component() = default;

    Entity& GetEntity() const { return _entity; }

    /// Switches this component alone. Its routines run on.
    void SetOn(bool isOn);
    bool IsOn() const { return _isOn; }
    bool IsRunning() const { return _isRunning; }

    /// Runs the routine to its first wait. It ends early when the entity is deactivated or destroyed,
    /// and does not start at all, with a warning, while the entity is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes the component off its entity now. It stays in memory until the frame ends.
    void DestroyNow();

protected:
    /// When the entity is first active in the hierarchy, which may be never.
    virtual void Created() {}
    /// Whenever the component begins and ceases to run.
    virtual void Activated() {}
    virtual void Deactivated() {}
    /// Once, before the first physics step or update that finds the component running.
    virtual void Started() {}
    /// Only after Created. Everything destroyed along with it is still in memory.
    virtual void Destroyed() {}

    /// After WatchMoves: the entity's place in the world has changed. It comes again only once the new
    /// place has been read, and must do no more than make a note.
    virtual void Moved() {}
    void WatchMoves();

    /// On both entities of a contact in which a collider is a trigger.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}

    /// A message that the host addressed to this component's entity by name.
    virtual void MessageReceived(const std::string& /*method*/, const std::string& /*text*/) {}

    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void PauseChanged(bool /*isPaused*/) {}
    virtual void Quitting() {}

private:
    friend class ComponentLoop;
    friend class Entity;

    enum Phase { StartPhase, PhysicsPhase, UpdatePhase, LatePhase, PhaseCount };
    static constexpr int NotListed = -1;

    // A component that does not override one of these leaves that phase's list at the first call.
    virtual void PhysicsUpdate() { Retire(PhysicsPhase); }
    virtual void Update() { Retire(UpdatePhase); }
    virtual void LateUpdate() { Retire(LatePhase); }
    void Retire(Phase phase);

    /// Makes whichever calls bring the component in line with its switch and its entity.
    void Settle();
    void End();

    Entity& _entity;
    std::array<int, PhaseCount> _slots{NotListed, NotListed, NotListed, NotListed};
    std::array<bool, PhaseCount> _isRetired{};
    bool _isOn = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasRoutines = false;
    bool _isDestroyed = false;
};

/// Base of a component that its scene wires up. The references and tuning values are listed once, in a
/// struct whose members become the component's own; a reference that the scene leaves out does not
/// compile. Further arguments of Add go to the base.
///
///     struct KeyViewParts {
///         Collider& _collider;
///         float _hideTime = 0.3f;
///     };
///     class KeyView : public WithParts<KeyViewParts> {
///     public:
///         using WithParts::WithParts;
///     };
///     key.Add<KeyView>({._collider = trigger});
template <class SceneParts, class Base = Component>
class WithParts : public Base, protected SceneParts {
public:
    using Parts = SceneParts;

    template <class... BaseArguments>
    WithParts(Entity& entity, Parts parts, BaseArguments&&... arguments)
        : Base(entity, std::forward<BaseArguments>(arguments)...), SceneParts(std::move(parts))
    {}
};

} // namespace Engine

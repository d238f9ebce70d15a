#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Engine {

/// The engine's side of the component callbacks. It keeps, for each phase of the frame, the running
/// components that want it, in the order in which they began to run.
class ComponentLoop {
public:
    void Start();
    void PhysicsUpdate();
    void Update();
    void LateUpdate();

    /// To the components of one entity.
    static void SendTriggerEntered(Entity& entity, Collider& other);
    static void SendTriggerExited(Entity& entity, Collider& other);
    static void SendMessage(Entity& entity, const std::string& method, const std::string& text);

    /// To the components of an entity and of everything active below it.
    static void SendFocusChanged(Entity& root, bool hasFocus);
    static void SendPauseChanged(Entity& root, bool isPaused);
    static void SendQuitting(Entity& root);

private:
    friend class Component;

    void Add(Component& component, Component::Phase phase);
    void Remove(Component& component, Component::Phase phase);
    void Run(Component::Phase phase, void (Component::*callback)());
    void CloseGaps(Component::Phase phase);

    /// A component that leaves a list leaves a gap, so that a walk over the list is not disturbed.
    std::array<std::vector<Component*>, Component::PhaseCount> _lists;
};

} // namespace Engine

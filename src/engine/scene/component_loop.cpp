/*
 * Calls the components' callbacks, either phase by phase from its lists or directly for events.
 * Each walk of a phase first starts the components that wait, then calls the listed ones, then
 * closes the gaps left by those that dropped out. A component's slot for a phase is its index in
 * that list, which lets Remove clear the entry without a search.
 */
#include "engine/scene/component_loop.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"

namespace Engine {
namespace {

// Asks for the switch alone, not for a running component. The size is read anew at each step, as a
// callback may add components.
template <class Call>
void SendToEntity(Entity& entity, Call call)
{
    // A contact still reaches the later components when an earlier one deactivates the entity.
    for (size_t i = 0; i < entity.Components().size(); ++i)
        if (Component& component = *entity.Components()[i]; component.IsOn())
            Log::CatchErrors([&] { call(component); });
}

// Walks a list gathered beforehand, so callbacks may change the tree; one that an earlier callback
// stopped is passed over.
template <class Call>
void SendToTree(Entity& root, Call call)
{
    for (Component* component : root.FindAllInChildren<Component>())
        if (component->IsRunning())
            Log::CatchErrors([&] { call(*component); });
}

} // namespace

void ComponentLoop::Start()
{
    auto& waiting = _lists[Component::StartPhase];
    // Started may set further components running, which join this list and are started in the same
    // pass. The index stays good when the vector grows.
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (Component* component = waiting[i]) {
            // Retired before the call, so Started comes once even if it switches the component off
            // and on.
            component->Retire(Component::StartPhase);
            Log::CatchErrors([component] { component->Started(); });
        }
    }
    // Every entry is null by now, so no slot needs correcting.
    waiting.clear();
}

void ComponentLoop::PhysicsUpdate()
{
    Run(Component::PhysicsPhase, &Component::PhysicsUpdate);
}
void ComponentLoop::Update()
{
    Run(Component::UpdatePhase, &Component::Update);
}
void ComponentLoop::LateUpdate()
{
    Run(Component::LatePhase, &Component::LateUpdate);
}

void ComponentLoop::SendTriggerEntered(Entity& entity, Collider& other)
{
    SendToEntity(entity, [&](Component& component) { component.TriggerEntered(other); });
}

void ComponentLoop::SendTriggerExited(Entity& entity, Collider& other)
{
    SendToEntity(entity, [&](Component& component) { component.TriggerExited(other); });
}

void ComponentLoop::SendMessage(Entity& entity, const std::string& method, const std::string& text)
{
    SendToEntity(entity, [&](Component& component) { component.MessageReceived(method, text); });
}

void ComponentLoop::SendFocusChanged(Entity& root, bool hasFocus)
{
    SendToTree(root, [&](Component& component) { component.FocusChanged(hasFocus); });
}

void ComponentLoop::SendPauseChanged(Entity& root, bool isPaused)
{
    SendToTree(root, [&](Component& component) { component.PauseChanged(isPaused); });
}

void ComponentLoop::SendQuitting(Entity& root)
{
    SendToTree(root, [](Component& component) { component.Quitting(); });
}

void ComponentLoop::Add(Component& component, Component::Phase phase)
{
    component._slots[phase] = static_cast<int>(_lists[phase].size());
    _lists[phase].push_back(&component);
}

void ComponentLoop::Remove(Component& component, Component::Phase phase)
{
    const int slot = std::exchange(component._slots[phase], Component::NotListed);
    if (slot != Component::NotListed)
        _lists[phase][slot] = nullptr;
}

void ComponentLoop::Run(Component::Phase phase, void (Component::*callback)())
{
    Start();
    // A component that begins to run during the walk has not been started, and waits for the next.
    const auto& list = _lists[phase];
    // Entries are read as the walk reaches them, so a component removed by an earlier callback is
    // found null and skipped.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i])
            Log::CatchErrors([&] { (component->*callback)(); });
    CloseGaps(phase);
}

void ComponentLoop::CloseGaps(Component::Phase phase)
{
    auto& list = _lists[phase];
    if (std::erase(list, nullptr) == 0)
        return;
    // Closing [A, null, C] moves C from slot 2 to 1; with a stale slot, Remove would clear the
    // wrong entry.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->_slots[phase] = static_cast<int>(i);
}

} // namespace Engine

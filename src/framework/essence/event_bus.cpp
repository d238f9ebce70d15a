/*
 * Looks up signals by key hash and checks the payload type, which the header's static downcast to
 * the typed signal relies on.
 */
#include "framework/essence/event_bus.h"

#include "framework/framework_error.h"

namespace Corvix::Essence {

void EventBus::RemoveAllEvents()
{
    // A signal being raised outlives its map entry, so it is cleared before being forgotten.
    for (const auto& [hash, entry] : _signals)
        entry.signal->Clear();
    _signals.clear();
}

std::shared_ptr<Engine::SignalBase> EventBus::Find(const CorvixEventBase& key, std::type_index type) const
{
    const auto found = _signals.find(key.Hash());
    if (found == _signals.end())
        return nullptr;
    if (found->second.type != type)
        throw FrameworkError("The event with hash " + std::to_string(key.Hash()) +
                             " is heard with another payload.");
    return found->second.signal;
}

} // namespace Corvix::Essence

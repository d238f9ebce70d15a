/*
 * Keeps listeners in the order they were added and calls them by index, dropping orphans and
 * one-time listeners as Raise reaches them. The size is read anew on each turn, so a listener
 * added during a call is still reached by it.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace Engine {

void SignalBase::RemoveListeners(const Tracked* owner)
{
    // Compares addresses alone, so a null owner removes the listeners that were added without one.
    std::erase_if(_listeners, [owner](const auto& listener) { return listener->identity.owner == owner; });
}

void SignalBase::Add(Identity identity, std::function<void(const void*)> action, bool once)
{
    if (Find(identity) == _listeners.end())
        _listeners.push_back(
            std::make_shared<Listener>(Listener{identity, identity.owner, std::move(action), once}));
}

void SignalBase::Raise(const void* payload)
{
    for (size_t i = 0; i < _listeners.size();) {
        // The copy keeps a listener that removes itself alive until it returns.
        const std::shared_ptr<Listener> listener = _listeners[i];
        const bool isOrphan = listener->IsOrphan();
        if (!isOrphan)
            listener->action(payload);
        // Erased by pointer, because the action may have shifted the positions; i then stays, as
        // the next listener has moved into its place.
        if (isOrphan || listener->once)
            std::erase(_listeners, listener);
        else
            ++i;
    }
}

SignalBase::Listeners::const_iterator SignalBase::Find(const Identity& identity) const
{
    // Lambdas have no method bytes to tell them apart, so they are never found: adding one twice
    // keeps both.
    if (identity.method == Identity().method)
        return _listeners.end();
    // An orphan's address may since have been given to a new owner.
    return std::ranges::find_if(_listeners, [&](const auto& listener) {
        return listener->identity == identity && !listener->IsOrphan();
    });
}

void SignalBase::Remove(const Identity& identity)
{
    if (const auto found = Find(identity); found != _listeners.end())
        _listeners.erase(found);
}

} // namespace Engine

#pragma once

#include "engine/core/signal.h"
#include "framework/essence/corvix_event.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Corvix::Essence {

/// A controller's listeners, one signal to each event key that it listens to. A signal stays in memory
/// while it is being raised, even if the bus forgets it meanwhile.
class EventBus {
public:
    template <class... Payload, class Owner, class Callback>
    void AddListener(const CorvixEvent<Payload...>& key, Owner* owner, Callback callback)
    {
        GetSignal(key).AddListener(owner, std::move(callback));
    }

    template <class... Payload, class Owner, class Method>
    void RemoveListener(const CorvixEvent<Payload...>& key, const Owner* owner, Method method)
    {
        if (const auto signal = Find<Payload...>(key))
            signal->RemoveListener(owner, method);
    }

    template <class... Payload>
    void ReceiveEvent(const CorvixEvent<Payload...>& key, const Payload&... value)
    {
        if (const auto signal = Find<Payload...>(key))
            signal->Invoke(value...);
    }

    bool HasSignal(const CorvixEventBase& key) const { return _signals.contains(key.Hash()); }

    /// Made on first use. Fails for a key whose hash another payload type holds.
    template <class... Payload>
    Engine::Signal<Payload...>& GetSignal(const CorvixEvent<Payload...>& key)
    {
        static_assert(sizeof...(Payload) <= 1, "No event with two payloads is sent.");
        if (auto signal = Find<Payload...>(key))
            return *signal;
        auto made = std::make_shared<Engine::Signal<Payload...>>();
        _signals.emplace(key.Hash(), Entry{made, typeid(Engine::Signal<Payload...>)});
        return *made;
    }

    /// Drops every listener.
    void RemoveAllEvents();

private:
    struct Entry {
        std::shared_ptr<Engine::SignalBase> signal;
        std::type_index type;
    };

    template <class... Payload>
    std::shared_ptr<Engine::Signal<Payload...>> Find(const CorvixEventBase& key) const
    {
        return std::static_pointer_cast<Engine::Signal<Payload...>>(
            Find(key, typeid(Engine::Signal<Payload...>)));
    }
    std::shared_ptr<Engine::SignalBase> Find(const CorvixEventBase& key, std::type_index type) const;

    std::unordered_map<int, Entry> _signals;
};

} // namespace Corvix::Essence

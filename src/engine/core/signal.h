#pragma once

#include "engine/core/tracked.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Engine {

/// What every Signal does whatever its payload: keeping an ordered list of listeners.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    template <class Owner, class Method>
    bool Has(const Owner* owner, Method method) const
    {
        return Find(IdentityOf(owner, method)) != _listeners.end();
    }

    template <class Owner, class Method>
    void RemoveListener(const Owner* owner, Method method)
    {
        Remove(IdentityOf(owner, method));
    }

    /// Removes every listener of the owner, lambdas included.
    void RemoveListeners(const Tracked* owner);

    void Clear() { _listeners.clear(); }
    void Dispose() { Clear(); }

protected:
    /// An owner and the bytes of a member pointer, which are all zero for a lambda.
    struct Identity {
        const Tracked* owner = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Identity identity;
        Weak<const Tracked> owner;
        std::function<void(const void* payload)> action;
        bool once = false;
        bool IsOrphan() const { return identity.owner && !owner; }
    };

    template <class Method>
    static Identity IdentityOf(const Tracked* owner, const Method& method)
    {
        Identity identity{owner};
        if constexpr (std::is_member_function_pointer_v<Method>)
            std::memcpy(identity.method.data(), static_cast<const void*>(&method), sizeof(Method));
        return identity;
    }

    void Add(Identity identity, std::function<void(const void*)> action, bool once);
    void Raise(const void* payload = nullptr);

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Listeners::const_iterator Find(const Identity& identity) const;
    void Remove(const Identity& identity);

    Listeners _listeners;
};

/// An ordered list of listeners, called with no payload (`Signal<>`) or with one (`Signal<int>`,
/// `Signal<MobView&>`). A listener is a method or a lambda of an owner, and drops out by itself when
/// the owner ends. It may leave the payload out. Adding the same method of the same owner again
/// changes nothing. Listeners may come and go during a call: the list is walked by index.
///
///     view.Clicked.AddListener(this, &ShopController::OnClicked);
///     button.Clicked.AddListener(this, [this, index] { ItemClicked.Invoke(index); });
template <class... Payload>
class Signal : public SignalBase {
    static_assert(sizeof...(Payload) <= 1, "Put several values into one record.");

public:
    template <class Owner, class Callback>
    void AddListener(Owner* owner, Callback callback, bool once = false)
    {
        const Identity identity = IdentityOf(owner, callback);
        if constexpr (std::is_member_function_pointer_v<Callback>)
            Add(identity, Adapt(std::bind_front(callback, owner)), once);
        else
            Add(identity, Adapt(std::move(callback)), once);
    }

    /// For a lambda that captures nothing shorter-lived than the signal.
    template <class Callback>
    void AddListener(Callback callback)
    {
        Add({}, Adapt(std::move(callback)), false);
    }

    template <class Owner, class Callback>
    void AddOnce(Owner* owner, Callback callback)
    {
        AddListener(owner, std::move(callback), true);
    }

    /// Raises another signal whenever this one is raised, for as long as the owner lives.
    template <class... Other>
    void ForwardTo(const Tracked* owner, Signal<Other...>& other)
    {
        AddListener(owner, [&other](const Other&... payload) { other.Invoke(payload...); });
    }

    void Invoke(const Payload&... payload) { Raise(&payload...); }

private:
    template <class T>
    static const T& Unpack(const void* payload)
    {
        return *static_cast<std::remove_reference_t<const T>*>(const_cast<void*>(payload));
    }

    template <class Callback>
    static auto Adapt(Callback callback)
    {
        return [callback = std::move(callback)]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::is_invocable_v<Callback&, const Payload&...>)
                callback(Unpack<Payload>(payload)...);
            else
                callback();
        };
    }
};

} // namespace Engine

#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// Base of everything that a callback can outlive: entities, components, controllers, services.
/// It lets Weak handles, guarded callbacks and signal listeners notice that their target is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { Expire(); }

    /// Empties every handle now, for an object that has ended but stays in memory a little longer.
    void Expire() { *_isAlive = false; }

private:
    template <class T>
    friend class Weak;
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Points at a Tracked object without owning it, and reads as null once the object has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : _target(target), _isAlive(target ? target->Tracked::_isAlive : nullptr) {}

    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

/// Wraps a callback so that it does nothing once its owner has ended:
///
///     ads.Open("level_fail", Guarded(this, [this](ADResult) { Resume(); }));
template <class Callback>
auto Guarded(const Tracked* owner, Callback callback)
{
    return [owner = Weak(owner), callback = std::move(callback)](auto&&... arguments) mutable
               -> decltype(void(std::declval<Callback&>()(std::forward<decltype(arguments)>(arguments)...))) {
        if (owner)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine

#pragma once

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "framework/essence/corvix_routine.h"
#include "framework/essence/event_bus.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Corvix::Essence {

class ContextBase;
class Controller;

/// An event on its way through the trees of linked contexts: the key, its payload, and how to hand both
/// to a tree.
struct EventDelivery {
    const CorvixEventBase& key;
    const void* payload;
    void (*deliver)(Controller& root, const EventDelivery& delivery);
};

namespace Detail {
template <class Member>
struct MemberOwner;
template <class Type, class Owner>
struct MemberOwner<Type Owner::*> {
    using Class = Owner;
};
} // namespace Detail

/// Base of all logic in a scene. The controllers of a context form a tree below its root: a parent owns
/// its children and hands them frame updates, physics steps and events, parent first, children in list
/// order; an inactive controller stops each walk at itself. A controller gets its dependencies through
/// its one public constructor and subscribes there. Disposing it stops its routines, drops its
/// listeners, disposes its children and releases its binding; it then stays in memory until the frame
/// ends and its stopped routines are freed, so whatever stands on it runs out safely. Main thread only.
///
///     class LavaController : public Controller {
///     public:
///         LavaController(GameModel& model, LavaSettings& settings) : _model(model), _settings(settings)
///         {
///             AddListener(LevelEvents::Loaded, &LavaController::OnLevelLoaded);
///             AddListener(Events::LavaEnter, [this] { _damage = DelayedCall(1, &LavaController::Hurt); });
///             AddListener(Events::LavaExit, [this] { StopRoutine(_damage); });
///         }
///     };
class Controller : public Engine::Tracked, public std::enable_shared_from_this<Controller> {
public:
    Controller();
    virtual ~Controller();

    /// From 1, through the run.
    int GetHashCode() const { return _id; }
    Controller* parent() const { return _parent; }
    /// Null until the controller is attached, and once its context is destroyed.
    ContextBase* Context() const { return _context.Get(); }
    const std::vector<std::shared_ptr<Controller>>& Children() const { return _children; }
    bool IsActive() const { return _isActive; }
    bool IsInitialized() const { return _initialized; }
    bool IsDisposed() const { return _isDisposed; }

    /// Raised by Initialize.
    Engine::Signal<> Initialized;

    // The tree

    void SetContext(ContextBase* context);
    /// Moves the controller here, at the end or at the index. It must have this controller's context.
    void AddChild(std::shared_ptr<Controller> controller, int index = -1);
    /// Gives the controller this context, attaches it, and initializes it if this one is initialized.
    void AddController(std::shared_ptr<Controller> controller, int index = -1);
    /// Neither disposes nor deactivates the child.
    void RemoveChild(Controller& controller);
    void RemoveFromParent();

    /// Resolves the type from the context's container and attaches it as the last child.
    Controller& CreateController(std::type_index type);

    template <class T>
    T& CreateController()
    {
        return CreateControllerAt<T>(-1);
    }

    template <class T>
    T& CreateControllerAt(int index)
    {
        const std::shared_ptr<T> child = CreateControllerInstance<T>();
        AddController(child, index);
        return *child;
    }

    /// For a DataController<K>: its Data is set after its constructor and before it is initialized.
    template <class T, class K>
    T& CreateController(K data)
    {
        return CreateControllerAt<T>(std::move(data), -1);
    }

    template <class T, class K>
    T& CreateControllerAt(K data, int index)
    {
        const std::shared_ptr<T> child = CreateControllerInstance<T>();
        child->SetGenericData(std::move(data));
        AddController(child, index);
        return *child;
    }

    template <class T>
    std::shared_ptr<T> CreateControllerInstance()
    {
        static_assert(std::is_base_of_v<Controller, T>);
        return std::static_pointer_cast<T>(ResolveBound(typeid(T)));
    }

    // The life of a controller

    /// Once: OnInitialized, OnEnabled when active, Initialized, then the children's.
    void Initialize();
    /// Calls OnEnabled or OnDisabled on a real change only, whether or not the controller is initialized.
    void SetActive(bool value);
    /// Once; later calls do nothing.
    virtual void Dispose();

    // Walks from the context down the tree

    void Tick(float deltaTime);
    void LateTick(float deltaTime);
    void PhysicsTick();
    /// Reaches inactive controllers too.
    void ApplicationQuit();

    template <class... Payload>
    void ProcessEvent(const CorvixEvent<Payload...>& key, const std::type_identity_t<Payload>&... value)
    {
        if (!_isActive)
            return;
        _eventBus.ReceiveEvent(key, value...);
        for (size_t i = 0; i < _children.size();) {
            const std::shared_ptr<Controller> child = _children[i];
            child->ProcessEvent(key, value...);
            // A child that was disposed has left the list, and the next one already stands at i.
            if (!child->_isDisposed || (i < _children.size() && _children[i] == child))
                ++i;
        }
    }

    // Events

    /// A method of this controller's class, or a lambda; either may leave the payload out.
    template <class... Payload, class Callback>
    void AddListener(const CorvixEvent<Payload...>& key, Callback callback)
    {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            _eventBus.AddListener(key, Self<Callback>(), callback);
        else
            _eventBus.AddListener(key, this, std::move(callback));
    }

    template <class... Payload, class Method>
    void RemoveListener(const CorvixEvent<Payload...>& key, Method method)
    {
        _eventBus.RemoveListener(key, Self<Method>(), method);
    }

    /// Delivered at once, through the context's tree and, for a cross-context key, every linked context.
    template <class... Payload>
    void DispatchEvent(const CorvixEvent<Payload...>& key, const std::type_identity_t<Payload>&... value)
    {
        Dispatch(Delivery(key, value...));
    }

    /// After a delay of scaled time, unless the controller is disposed first.
    template <class... Payload>
    void DispatchEventWithDelay(float delay, const CorvixEvent<Payload...>& key,
                                const std::type_identity_t<Payload>&... value)
    {
        DelayedCall(delay, [this, &key, ... value = value] { DispatchEvent(key, value...); });
    }

    template <class... Payload>
    static EventDelivery Delivery(const CorvixEvent<Payload...>& key, const Payload&... value)
    {
        static_assert(sizeof...(Payload) <= 1, "No event with two payloads is sent.");
        const void* payload = nullptr;
        ((payload = &value), ...);
        return {key, payload, &Deliver<Payload...>};
    }

    // Routines, run on the context's component. A tracked one ends when the controller is disposed.

    CorvixRoutine StartRoutine(Engine::Routine routine);
    /// Stopping a routine that has ended changes nothing.
    void StopRoutine(const CorvixRoutine& handle);
    void StopAllRoutines();

    /// Tracked: calls a method of this class, or a lambda, after seconds of scaled time.
    template <class Callback>
    CorvixRoutine DelayedCall(float delay, Callback callback)
    {
        return StartRoutine(Engine::CallAfter(Engine::WaitSeconds(delay), Bound(std::move(callback))));
    }

    /// Tracked, after seconds of real time, which the time scale does not stretch.
    template <class Callback>
    CorvixRoutine DelayedCallUnscaled(float delay, Callback callback)
    {
        return StartRoutine(Engine::CallAfter(Engine::WaitRealSeconds(delay), Bound(std::move(callback))));
    }

    /// Untracked: comes in the next frame even if the controller has been disposed since, for as long as
    /// the context lives. The controller is kept in memory until then.
    template <class Callback>
    void NextFrameCall(Callback callback)
    {
        StartUntracked(Engine::NextFrame(), Bound(std::move(callback)));
    }

    template <class T, class Callback>
    void NextFrameCall(Callback callback, T argument)
    {
        StartUntracked(Engine::NextFrame(), Bound(std::move(callback), std::move(argument)));
    }

    /// Untracked, after seconds of scaled time.
    template <class T, class Callback>
    void DelayedCall(float delay, Callback callback, T argument)
    {
        StartUntracked(Engine::WaitSeconds(delay), Bound(std::move(callback), std::move(argument)));
    }

    /// Not started: calls the first callback, waits seconds of scaled time, calls the second. Either may
    /// be empty.
    static Engine::Routine DurationCall(float duration, std::function<void()> callback,
                                        std::function<void()> closeCallback);

    /// The context's routines, for the caller to run.
    Engine::Routine LoadSceneAsync(std::string sceneName);
    Engine::Routine UnloadSceneAsync(std::string sceneName);

protected:
    virtual void OnInitialized() {}
    virtual void OnApplicationQuit() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// While the children, listeners and routines are still in place.
    virtual void OnDispose() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnFixedUpdate() {}

    /// "[ClassName] message"; warnings and errors in colour tags.
    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    template <class First, class... Rest>
    void LogInfo(fmt::format_string<const First&, const Rest&...> format, const First& first,
                 const Rest&... rest) const
    {
        LogInfo(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const
    {
        LogWarning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
                  const Rest&... rest) const
    {
        LogError(fmt::format(format, first, rest...));
    }

private:
    template <class Member>
    auto* Self()
    {
        return static_cast<typename Detail::MemberOwner<Member>::Class*>(this);
    }

    template <class Callback, class... Arguments>
    std::function<void()> Bound(Callback callback, Arguments... arguments)
    {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return [owner = Self<Callback>(), callback, arguments...] { (owner->*callback)(arguments...); };
        else
            return [callback = std::move(callback), arguments...]() mutable { callback(arguments...); };
    }

    template <class... Payload>
    static void Deliver(Controller& root, const EventDelivery& delivery)
    {
        root.ProcessEvent(static_cast<const CorvixEvent<Payload...>&>(delivery.key),
                          *static_cast<const Payload*>(delivery.payload)...);
    }

    template <class Hook>
    void WalkActive(const Hook& hook);
    static Engine::Routine RunTracked(std::shared_ptr<Controller> keep, Engine::Routine routine,
                                      Engine::Weak<Controller> owner, int id);

    ContextBase& RequireContext(std::type_index type) const;
    ContextBase& RequireContext(std::string_view action) const;
    std::shared_ptr<void> ResolveBound(std::type_index type);
    void Dispatch(const EventDelivery& delivery);
    void StartUntracked(Engine::Wait wait, std::function<void()> callback);
    std::string ClassName() const;

    int _id;
    std::vector<std::shared_ptr<Controller>> _children;
    EventBus _eventBus;
    std::map<int, CorvixRoutine> _routines;
    Engine::Weak<ContextBase> _context;
    Controller* _parent = nullptr;
    bool _initialized = false;
    bool _isActive = true;
    bool _isDisposing = false;
    bool _isDisposed = false;

    friend class ContextBase;
};

} // namespace Corvix::Essence

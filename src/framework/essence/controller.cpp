/*
 * Implements the nodes of the controller tree: their lifetime, their place in the tree, the update
 * walks and the routines they run. A parent owns its children through shared pointers, while a
 * child points back with a plain pointer that must be cleared whenever the two part. Creation,
 * events and routines all go through the context, so a controller needs SetContext before using
 * them. Hooks may add, remove or dispose controllers in the middle of a walk, which is why walks
 * go by index and hold a shared copy of the current child.
 */
#include "framework/essence/controller.h"

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "framework/essence/context_base.h"
#include "framework/essence/internal_root_controller.h"
#include "framework/framework_error.h"

#include <algorithm>

namespace Corvix::Essence {
namespace {

// Controller ids are incremented before use and start at 1; routine ids are incremented after use
// and start at 0.
struct Counters {
    int lastControllerId = 0;
    int nextRoutineId = 0;
};

Counters& TheCounters()
{
    return Engine::PerRun<Counters>();
}

// The unused parameter lives in the coroutine's frame, so the controller outlasts the wait and the
// callback may use it.
Engine::Routine CallKeeping([[maybe_unused]] std::shared_ptr<Controller> keep, Engine::Wait wait,
                            std::function<void()> callback)
{
    co_await wait;
    callback();
}

} // namespace

Controller::Controller() : _id(++TheCounters().lastControllerId) {}

Controller::~Controller() = default;

// Changes this controller only; children already below it keep the context they have.
void Controller::SetContext(ContextBase* context)
{
    _context = Engine::Weak<ContextBase>(context);
}

// The checks come before any change, so a refused controller stays where it was. Any negative
// index appends.
void Controller::AddChild(std::shared_ptr<Controller> controller, int index)
{
    if (controller->Context() != Context())
        throw FrameworkError("Can't add controller with different context.");
    // The climb starts at this controller, so adding it to itself is refused as well. A ring would
    // make the walks endless.
    for (const Controller* above = this; above; above = above->_parent)
        if (above == controller.get())
            throw FrameworkError("Can't add " + controller->ClassName() + " below itself.");
    // When the controller is already a child here, its own slot doesn't count, as it is taken out
    // first. With three children, moving the first to index 2 is allowed and puts it last; index 3
    // throws.
    const size_t count = _children.size() - (controller->_parent == this ? 1 : 0);
    if (index > static_cast<int>(count))
        throw std::out_of_range("There is no place " + std::to_string(index) + " among the children of " +
                                ClassName() + ".");

    if (controller->_parent)
        controller->_parent->RemoveChild(*controller);
    controller->_parent = this;
    if (index < 0)
        _children.push_back(std::move(controller));
    else
        _children.insert(_children.begin() + index, std::move(controller));
}

void Controller::AddController(std::shared_ptr<Controller> controller, int index)
{
    // Taking over the parent's context lets the check in AddChild pass.
    controller->SetContext(Context());
    Controller& child = *controller;
    AddChild(std::move(controller), index);
    // Under a parent that is not initialized yet, the child waits for the parent's Initialize to
    // reach it.
    if (_initialized)
        child.Initialize();
}

void Controller::RemoveChild(Controller& controller)
{
    const auto found =
        std::ranges::find_if(_children, [&](const auto& child) { return child.get() == &controller; });
    if (found == _children.end())
        return;
    // The list may have been the controller's only owner, and a caller may be standing on it.
    Engine::KeepUntilFrameEnds(std::move(*found));
    _children.erase(found);
    // The reference is still valid after the erase only because the controller was handed over to
    // be kept until the frame ends.
    controller._parent = nullptr;
}

void Controller::RemoveFromParent()
{
    if (_parent)
        _parent->RemoveChild(*this);
}

// Resolves the type through the container and appends the result as the last child. The tree
// shares ownership, so the returned reference needs no owner of its own.
Controller& Controller::CreateController(std::type_index type)
{
    const Dependency::Instance instance = RequireContext(type).Container().GetInstance(type);
    if (!instance.controller)
        throw FrameworkError("Type " + Engine::SimpleName(type) + " is not Controller.");
    AddController(instance.controller, -1);
    return *instance.controller;
}

std::shared_ptr<void> Controller::ResolveBound(std::type_index type)
{
    MvcContainer& container = RequireContext(type).Container();
    if (!container.HasBinding(type))
        throw FrameworkError("There is no bindigns for " + Engine::SimpleName(type) + ".");
    return container.GetInstance(type).object;
}

// Runs a controller's own hooks before those of its children. Calling it again does nothing once
// the first call has passed the hooks.
void Controller::Initialize()
{
    if (_initialized)
        return;
    OnInitialized();
    if (_isActive)
        OnEnabled();
    Initialized.Invoke();
    // Set after the hooks and before the loop. Children added by the hooks are only attached and
    // start below in order; one added during the loop is started by AddController, and the loop's
    // call then returns at once.
    _initialized = true;
    for (size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<Controller> child = _children[i];
        child->Initialize();
    }
}

void Controller::SetActive(bool value)
{
    if (value && !_isActive)
        OnEnabled();
    else if (!value && _isActive)
        OnDisabled();
    // Changed after the hook, so the hook still sees the old state. Children keep their own flags,
    // but the update walks skip everything below an inactive controller.
    _isActive = value;
}

// Takes the controller apart from the top down: its own hook runs while its children are still
// attached, and they are disposed afterwards. The exchange makes a repeated or nested call return
// at once.
void Controller::Dispose()
{
    if (std::exchange(_isDisposing, true))
        return;
    if (std::shared_ptr<Controller> self = weak_from_this().lock())
        Engine::KeepUntilFrameEnds(std::move(self));
    // Whatever the hook throws, the controller is taken apart in full.
    Engine::Log::CatchErrors([this] { OnDispose(); });
    StopAllRoutines();
    if (_parent)
        _parent->RemoveChild(*this);
    _eventBus.RemoveAllEvents();
    for (const auto& child : std::exchange(_children, {})) {
        // With the link cleared, the child's own Dispose doesn't turn back to this parent to be
        // removed.
        child->_parent = nullptr;
        child->Dispose();
    }
    // The context makes the root itself rather than resolving it from the container, so there is
    // no instance to release.
    if (!dynamic_cast<const InternalRootController*>(this))
        if (ContextBase* context = Context())
            context->Container().ReleaseInstance(*this);
    _isDisposed = true;
    // Listeners on views' signals and guarded callbacks of this controller fall silent.
    Expire();
}

void Controller::Tick(float deltaTime)
{
    WalkActive([deltaTime](Controller& controller) { controller.OnUpdate(deltaTime); });
}

void Controller::LateTick(float deltaTime)
{
    WalkActive([deltaTime](Controller& controller) { controller.OnLateUpdate(deltaTime); });
}

void Controller::PhysicsTick()
{
    WalkActive([](Controller& controller) { controller.OnFixedUpdate(); });
}

// Visits a controller before its children, and a child's whole branch before the next child. The
// flag is read before the hook, so a controller that deactivates itself in the hook still has its
// children walked this time.
template <class Hook>
void Controller::WalkActive(const Hook& hook)
{
    if (!_isActive)
        return;
    hook(*this);
    // A child added meanwhile is reached; one removed lets the next slip past this once.
    for (size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<Controller> child = _children[i];
        child->WalkActive(hook);
    }
}

// Unlike the update walks, this reaches inactive controllers too.
void Controller::ApplicationQuit()
{
    OnApplicationQuit();
    for (size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<Controller> child = _children[i];
        child->ApplicationQuit();
    }
}

void Controller::Dispatch(const EventDelivery& delivery)
{
    RequireContext("dispatch events").Dispatch(delivery);
}

// The handle is registered before the start because the first step runs inside the context's
// StartRoutine. Whether the entry is still there afterwards tells if that step stopped this
// controller's routines.
CorvixRoutine Controller::StartRoutine(Engine::Routine routine)
{
    ContextBase& context = RequireContext("start routines");
    CorvixRoutine handle{TheCounters().nextRoutineId++};
    _routines.emplace(handle.Id, handle);
    handle.Routine = context.StartRoutine(
        RunTracked(weak_from_this().lock(), std::move(routine), Engine::Weak<Controller>(this), handle.Id));

    // The first step has run already, and may have ended the routine or stopped all of this controller's.
    const auto tracked = _routines.find(handle.Id);
    if (!handle.Routine.IsRunning()) {
        if (tracked != _routines.end())
            _routines.erase(tracked);
    } else if (tracked == _routines.end()) {
        // The entry was dropped while it had no running routine to stop yet, so the stop is made
        // up for here.
        handle.Routine.Stop();
    } else {
        tracked->second.Routine = handle.Routine;
    }
    return handle;
}

Engine::Routine Controller::RunTracked([[maybe_unused]] std::shared_ptr<Controller> keep,
                                       Engine::Routine routine, Engine::Weak<Controller> owner, int id)
{
    // Forgets the handle when the routine ends, fails, or is stopped and freed.
    struct Forget {
        Engine::Weak<Controller> owner;
        int id;
        ~Forget()
        {
            if (Controller* controller = owner.Get())
                controller->_routines.erase(id);
        }
    };
    // Declared before the inner routine and so destroyed after it: the handle is forgotten only
    // once the routine's own variables are gone.
    const Forget forget{std::move(owner), id};
    // Freed before `keep`, so that what the routine's variables do as they go may still reach the
    // controller, even one that was disposed frames ago.
    Engine::Routine inner = std::move(routine);
    co_await inner;
}

void Controller::StopRoutine(const CorvixRoutine& handle)
{
    handle.Routine.Stop();
    _routines.erase(handle.Id);
}

void Controller::StopAllRoutines()
{
    // The map is emptied before anything is stopped, since stopping may free a routine whose
    // Forget erases from the map. The loop runs over the detached copy and stays valid.
    for (const auto& [id, handle] : std::exchange(_routines, {}))
        handle.Routine.Stop();
}

// Leaves no entry among the tracked routines, so neither StopAllRoutines nor Dispose stops it. It
// keeps the controller alive until it ends.
void Controller::StartUntracked(Engine::Wait wait, std::function<void()> callback)
{
    RequireContext("start routines")
        .StartRoutine(CallKeeping(weak_from_this().lock(), std::move(wait), std::move(callback)));
}

// Either callback may be empty. If the routine is stopped during the wait, the closing callback
// doesn't run.
Engine::Routine Controller::DurationCall(float duration, std::function<void()> callback,
                                         std::function<void()> closeCallback)
{
    if (callback)
        callback();
    co_await Engine::WaitSeconds(duration);
    if (closeCallback)
        closeCallback();
}

// Contexts found in the scene become children of this controller's context. The returned routine
// is tracked here only if it is passed to StartRoutine.
Engine::Routine Controller::LoadSceneAsync(std::string sceneName)
{
    return RequireContext("load scenes").LoadSceneAsync(std::move(sceneName));
}

Engine::Routine Controller::UnloadSceneAsync(std::string sceneName)
{
    return RequireContext("unload scenes").UnloadSceneAsync(std::move(sceneName));
}

void Controller::LogInfo(std::string_view message) const
{
    Engine::Log::Info(fmt::format("[{}] {}", ClassName(), message));
}

void Controller::LogWarning(std::string_view message) const
{
    Engine::Log::Warning(fmt::format("<color=yellow>[{}] {}</color>", ClassName(), message));
}

void Controller::LogError(std::string_view message) const
{
    Engine::Log::Error(fmt::format("<color=red>[{}] {}</color>", ClassName(), message));
}

ContextBase& Controller::RequireContext(std::type_index type) const
{
    ContextBase* context = Context();
    if (!context)
        throw FrameworkError("Can't create child controllers for " + Engine::SimpleName(type) +
                             " before initialization.");
    return *context;
}

// Throws both when no context was ever set and when the context has since been destroyed, as the
// link is weak.
ContextBase& Controller::RequireContext(std::string_view action) const
{
    ContextBase* context = Context();
    if (!context)
        throw FrameworkError(
            fmt::format("{} can't {} before it is attached to a context.", ClassName(), action));
    return *context;
}

std::string Controller::ClassName() const
{
    // Uses the dynamic type, so messages name the derived class; during construction it is the
    // class being built at that point.
    return Engine::SimpleName(typeid(*this));
}

} // namespace Corvix::Essence

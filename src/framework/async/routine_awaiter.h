#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// The bridge from the engine's waits to asynchronous functions (Task, task.h). Awaiting an engine wait
/// in a task makes a RoutineAwaiter: a small routine on the RoutineAwaiterRunner that waits in the
/// task's place and resumes the task when the wait is over, in the frame step where a routine would
/// have gone on. A task that is destroyed while it waits stops that routine.
namespace Corvix::Async {

/// Awaited in a task: one frame.
struct WaitForNextFrame {};
/// Awaited in a task: goes on on the main thread, at once when it is already there, or else in the
/// runner's next update. The main thread is the one that installed the runner, so install it at start.
struct WaitForMainThread {};
/// A scene load or unload, awaited until it is done.
struct SceneOperationWait {
    std::shared_ptr<Engine::SceneOperation> operation;
};

/// Calls posted from any thread, run on the thread that owns the context when it runs them.
class PostingContext {
public:
    void Post(std::function<void()> call);
    /// Runs what was posted before the call; what those calls post waits for the next time.
    void RunPosted();

    /// The context of the calling thread; null on a thread that has none.
    static PostingContext* Current();
    static void SetCurrent(PostingContext* context);

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _calls;
};

/// What an awaiter and its routine share: the function to resume, and whether the wait is over.
struct AwaiterState {
    bool isCompleted = false;
    std::coroutine_handle<> continuation;
    /// What the awaited routine threw, rethrown into the awaiting function.
    std::exception_ptr error;
    Engine::RoutineHandle routine;

    /// Resumes and forgets a stored continuation, once.
    void Complete();
    void SetCompleted(bool completed)
    {
        if (completed)
            Complete();
        else
            isCompleted = false;
    }
};

/// Steps the awaiters' routines. One per run, made when the first is needed, on an entity named
/// "RoutineAwaiterRunner" that survives scene loads; the thread that makes it is the main thread.
class RoutineAwaiterRunner : public Engine::Component {
public:
    explicit RoutineAwaiterRunner(Engine::Entity& entity);

    static RoutineAwaiterRunner& Instance();
    /// Makes the runner when there is none.
    static void Install();
    /// The main thread's posting context, from any thread; null while there is no runner.
    static PostingContext* MainThreadContext();

    void StartAwaiter(AwaiterState& state, Engine::Routine enumerator);
    void StopAwaiter(AwaiterState& state);

    PostingContext& SynchronizationContext() const { return *_synchronizationContext; }

private:
    void Update() override;
    void Destroyed() override;

    PostingContext* _synchronizationContext;
};

namespace Detail {

Engine::Routine Enumerate(std::shared_ptr<AwaiterState> state, Engine::Wait wait);
Engine::Routine Enumerate(std::shared_ptr<AwaiterState> state, Engine::Routine nested);

inline Engine::Wait AsWait(Engine::Wait wait)
{
    return wait;
}
inline Engine::Wait AsWait(WaitForNextFrame)
{
    return Engine::NextFrame();
}
Engine::Wait AsWait(const SceneOperationWait& wait);

} // namespace Detail

/// Waits for one instruction: an engine wait, a routine, WaitForNextFrame or a scene operation. It
/// starts when it is made. As an awaiter: await_ready is IsCompleted, await_suspend stores the
/// continuation, await_resume gives the instruction (nothing for a routine) or rethrows the routine's
/// error.
template <class T>
class RoutineAwaiter {
public:
    explicit RoutineAwaiter(T instruction) : Instruction(std::move(instruction))
    {
        if constexpr (std::is_same_v<T, Engine::Routine>)
            RoutineAwaiterRunner::Instance().StartAwaiter(*_state,
                                                          Detail::Enumerate(_state, std::move(Instruction)));
        else
            RoutineAwaiterRunner::Instance().StartAwaiter(
                *_state, Detail::Enumerate(_state, Detail::AsWait(Instruction)));
    }
    RoutineAwaiter(RoutineAwaiter&& other) noexcept
        : Instruction(std::move(other.Instruction)), _state(std::move(other._state))
    {}
    RoutineAwaiter& operator=(RoutineAwaiter&&) = delete;
    ~RoutineAwaiter()
    {
        // Abandoned by a function that was destroyed while it waited.
        if (_state && !_state->isCompleted) {
            _state->continuation = {};
            _state->routine.Stop();
        }
    }

    bool IsCompleted() const { return _state->isCompleted; }
    /// True resumes the awaiting function.
    void SetCompleted(bool isCompleted) { _state->SetCompleted(isCompleted); }
    void OnCompleted(std::coroutine_handle<> continuation) { _state->continuation = continuation; }
    decltype(auto) GetResult() const
    {
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_same_v<T, Engine::Routine>)
            return static_cast<const T&>(Instruction);
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) { OnCompleted(continuation); }
    decltype(auto) await_resume() const { return GetResult(); }

    /// What is waited for; a routine is handed to the runner, and this is left empty.
    T Instruction;

private:
    std::shared_ptr<AwaiterState> _state = std::make_shared<AwaiterState>();
};

/// Resumes the awaiting function on the main thread. Unlike the others it starts only when awaited.
class MainThreadAwaiter {
public:
    MainThreadAwaiter() = default;
    MainThreadAwaiter(MainThreadAwaiter&&) noexcept = default;
    MainThreadAwaiter& operator=(MainThreadAwaiter&&) = delete;
    ~MainThreadAwaiter()
    {
        if (_state)
            _state->continuation = {};
    }

    bool IsCompleted() const { return _state->isCompleted; }
    void SetCompleted(bool isCompleted) { _state->SetCompleted(isCompleted); }
    /// On the main thread the function goes on at once; elsewhere the completion is posted to the main
    /// thread's context. Throws std::logic_error off the main thread while there is no runner.
    void OnCompleted(std::coroutine_handle<> continuation);
    WaitForMainThread GetResult() const { return {}; }

    bool await_ready() const { return IsCompleted(); }
    /// False, so that the function goes on without a suspension, when it is on the main thread.
    bool await_suspend(std::coroutine_handle<> continuation);
    WaitForMainThread await_resume() const { return {}; }

private:
    std::shared_ptr<AwaiterState> _state = std::make_shared<AwaiterState>();
};

// The awaiters of each instruction, started; the one of WaitForMainThread is not.

inline RoutineAwaiter<Engine::Wait> GetAwaiter(Engine::Wait wait)
{
    return RoutineAwaiter<Engine::Wait>(std::move(wait));
}
inline RoutineAwaiter<Engine::Routine> GetAwaiter(Engine::Routine routine)
{
    return RoutineAwaiter<Engine::Routine>(std::move(routine));
}
inline RoutineAwaiter<WaitForNextFrame> GetAwaiter(WaitForNextFrame marker)
{
    return RoutineAwaiter<WaitForNextFrame>(marker);
}
inline RoutineAwaiter<SceneOperationWait> GetAwaiter(std::shared_ptr<Engine::SceneOperation> operation)
{
    return RoutineAwaiter<SceneOperationWait>({std::move(operation)});
}
inline MainThreadAwaiter GetAwaiter(WaitForMainThread)
{
    return {};
}

} // namespace Corvix::Async

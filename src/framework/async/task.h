#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

/// An asynchronous function, written as a coroutine that returns Task<T>. It starts at once, runs to
/// its first wait, and goes on wherever what it awaits resumes it: the engine's waits resume it on the
/// main thread, in the frame step that they belong to. The Task owns the function: destroying it stops
/// the function where it waits. What the function throws is kept, and rethrown to whoever reads the
/// result or awaits the task.
///
///     Task<int> CountDown(int seconds)
///     {
///         for (int left = seconds; left > 0; --left)
///             co_await Engine::WaitSeconds(1);
///         co_return seconds;
///     }
///
/// Inside a Task the engine's waits (NextFrame, WaitSeconds, WaitRealSeconds, EndOfFrame,
/// NextPhysicsStep, WaitUntil, WaitWhile), a Routine, a scene operation, WaitForNextFrame,
/// WaitForMainThread and other tasks can be awaited (see routine_awaiter.h).
namespace Corvix::Async {

/// What a task leaves behind, shared with whatever waits for it.
template <class T>
struct TaskState {
    bool isCompleted = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::coroutine_handle<> continuation;
};

template <class T>
struct TaskPromiseBase;

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// An empty task: no function stands behind it.
    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})), _state(std::move(other._state)) {}
    Task& operator=(Task&& other) noexcept
    {
        std::swap(_frame, other._frame);
        std::swap(_state, other._state);
        return *this;
    }
    ~Task()
    {
        if (_frame)
            _frame.destroy();
    }

    bool IsEmpty() const { return !_state; }
    bool IsCompleted() const { return _state && _state->isCompleted; }
    bool IsFaulted() const { return IsCompleted() && _state->error; }
    /// Rethrows the function's error. A task that has not completed is a logic error.
    decltype(auto) Result() const
    {
        RequireCompleted();
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(*_state->value);
    }
    const std::shared_ptr<TaskState<T>>& State() const { return _state; }

    // Awaited by another task.
    bool await_ready() const { return !_state || _state->isCompleted; }
    void await_suspend(std::coroutine_handle<> caller) const { _state->continuation = caller; }
    decltype(auto) await_resume() const
    {
        if (!_state)
            throw std::invalid_argument("task: the awaited task is empty");
        return Result();
    }

private:
    void RequireCompleted() const
    {
        if (!IsCompleted())
            throw std::logic_error("The task has not completed.");
    }

    Task(Handle frame, std::shared_ptr<TaskState<T>> state) : _frame(frame), _state(std::move(state)) {}

    Handle _frame;
    std::shared_ptr<TaskState<T>> _state;
};

} // namespace Corvix::Async

#include "framework/async/task_promise.h"

#pragma once

#include "framework/async/routine_awaiter.h"

namespace Corvix::Async {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    /// Hands over to whoever awaits the task, and keeps the frame for the Task to free.
    struct Finish {
        std::shared_ptr<TaskState<T>> state;

        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept
        {
            state->isCompleted = true;
            const std::coroutine_handle<> next = std::exchange(state->continuation, {});
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    Finish final_suspend() noexcept { return {state}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    // The engine's waits and routines, and markers, become awaiters that a runner steps.
    RoutineAwaiter<Engine::Wait> await_transform(Engine::Wait wait) { return GetAwaiter(std::move(wait)); }
    RoutineAwaiter<Engine::Routine> await_transform(Engine::Routine routine)
    {
        return GetAwaiter(std::move(routine));
    }
    RoutineAwaiter<SceneOperationWait> await_transform(std::shared_ptr<Engine::SceneOperation> operation)
    {
        return GetAwaiter(std::move(operation));
    }
    RoutineAwaiter<WaitForNextFrame> await_transform(WaitForNextFrame marker) { return GetAwaiter(marker); }
    MainThreadAwaiter await_transform(WaitForMainThread marker) { return GetAwaiter(marker); }
    /// Other awaitables, tasks and awaiters from GetAwaiter among them, as they are.
    template <class Awaitable>
    Awaitable&& await_transform(Awaitable&& awaitable)
    {
        return std::forward<Awaitable>(awaitable);
    }
};

template <class T>
struct Task<T>::promise_type : TaskPromiseBase<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this), this->state); }
    template <class Value>
    void return_value(Value&& value)
    {
        this->state->value.emplace(std::forward<Value>(value));
    }
};

template <>
struct Task<void>::promise_type : TaskPromiseBase<void> {
    Task get_return_object() { return Task(Handle::from_promise(*this), this->state); }
    void return_void() {}
};

} // namespace Corvix::Async

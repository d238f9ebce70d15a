#pragma once

#include "framework/async/task.h"

#include <stdexcept>

/// Lets a routine wait for a task: `co_await AsRoutine(task)` goes on in the first routine step after
/// the task has completed, and rethrows the task's error there. The wait holds the task's outcome, not
/// the task: the Task must live until it completes, or the routine waits on for good.
///
///     Routine ShowScore(Task<int> fetch)
///     {
///         const int score = co_await AsRoutine(fetch);
///         _label.SetText(std::to_string(score));
///     }
namespace Corvix::Async {

template <class T = void>
class TaskYieldInstruction {
public:
    /// Throws std::invalid_argument, naming "task", for an empty task.
    explicit TaskYieldInstruction(const Task<T>& task) : _state(task.State())
    {
        if (!_state)
            throw std::invalid_argument("task: a routine can't wait for an empty task");
    }

    /// The routine waits while this is true.
    bool KeepWaiting() const { return !_state->isCompleted; }
    /// The task's result; its error rethrown.
    decltype(auto) Result() const
    {
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(*_state->value);
    }

    // Awaited in a routine.
    bool await_ready() const { return !KeepWaiting(); }
    void await_suspend(Engine::Routine::Frame frame) const
    {
        Engine::WaitWhile([state = _state] { return !state->isCompleted; }).await_suspend(frame);
    }
    decltype(auto) await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
TaskYieldInstruction<T> AsRoutine(const Task<T>& task)
{
    return TaskYieldInstruction<T>(task);
}

} // namespace Corvix::Async

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// A timed sequence, written as a coroutine. Making one does nothing: it runs when a component starts
/// it, or when another routine awaits it. It takes its parameters by value, and is never a capturing
/// lambda, whose captures would be gone after the first wait. What it throws reaches the routine that
/// awaits it, and in the end the log.
///
///     Routine Door::OpenFor(float seconds)
///     {
///         co_await Swing(90);
///         co_await WaitSeconds(seconds);
///         co_await Swing(0);
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<promise_type> caller;
        std::exception_ptr error;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !_frame || _frame.done(); }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Nothing, Frame, ScaledTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Nothing;
    double seconds = 0;
    std::function<bool()> isOver;

    bool await_ready() const { return kind == Kind::Condition && isOver(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

inline Wait NextFrame()
{
    return {Wait::Kind::Frame};
}
inline Wait NextPhysicsStep()
{
    return {Wait::Kind::PhysicsStep};
}

/// After this frame's drawing.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

/// Even a wait of no length ends in a later frame.
inline Wait WaitSeconds(float seconds)
{
    return {Wait::Kind::ScaledTime, seconds};
}
inline Wait WaitRealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

/// The condition is asked at once, and then once a frame.
inline Wait WaitUntil(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait WaitWhile(std::function<bool()> condition);

/// A routine that waits, or runs another routine, and then makes a call (when it is given one).
Routine CallAfter(Wait wait, std::function<void()> callback);
Routine CallAfter(Routine routine, std::function<void()> callback);

/// Names a started routine. It owns nothing, and is safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;

    /// Also stops the routines that it awaits. One that is stopped in the middle of its own step runs
    /// on to its next wait, or to the end of the innermost routine.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

} // namespace Engine

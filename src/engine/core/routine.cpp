/*
 * Ties routines to the run that they belong to. An awaited routine joins its caller's run as the
 * innermost frame, and a Wait stores itself there with its deadline and the current frame number.
 * Handles see the run through a weak pointer, and Stop only sets a flag in it.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame passes to the other routine, whose destructor frees it.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

void Routine::await_suspend(Frame caller)
{
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->innermost = _frame;
}

void Routine::await_resume() const
{
    if (_frame && _frame.promise().error)
        std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame)
{
    RoutineRun& run = *frame.promise().run;
    // Kinds without a length have 0 seconds, so their deadline is the present time.
    run.waitsUntil = (kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + seconds;
    run.waitsSinceFrame = Time::FrameCount();
    run.wait = std::move(*this);
}

Wait WaitWhile(std::function<bool()> condition)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// The parameters live in the coroutine's frame, so they last through the wait.
Routine CallAfter(Wait wait, std::function<void()> callback)
{
    co_await wait;
    if (callback)
        callback();
}

Routine CallAfter(Routine routine, std::function<void()> callback)
{
    co_await routine;
    if (callback)
        callback();
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->hasEnded;
}

void RoutineHandle::Stop() const
{
    if (const auto run = _run.lock())
        run->hasEnded = true;
}

} // namespace Engine

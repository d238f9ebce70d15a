/*
 * Runs routines by polling. Start takes a routine to its first wait at once; later the three
 * ResumeAfter and ResumeAtEndOfFrame calls step the runs whose wait is due. Stopping or finishing
 * a run just sets hasEnded, and its memory stays until Sweep, so a routine can stop itself while
 * it runs.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double TimeSlack = 1e-5;

bool IsDueAfterUpdate(const RoutineRun& run)
{
    // A wait set in this frame is not due yet, even one of zero seconds, and its condition is not
    // asked.
    if (run.waitsSinceFrame == Time::FrameCount())
        return false;
    switch (run.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::ScaledTime: return !(Time::Now() + TimeSlack < run.waitsUntil);
    case Wait::Kind::RealTime: return !(Time::RealNow() + TimeSlack < run.waitsUntil);
    case Wait::Kind::Condition: return run.wait.isOver();
    default: return false;
    }
}

} // namespace

RoutineRun::RoutineRun(const void* owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost._frame)
{
    // The promise keeps this raw address, so a run must stay where it was built.
    innermost.promise().run = this;
}

void RoutineRun::Step()
{
    wait = {};
    while (!hasEnded && wait.kind == Wait::Kind::Nothing) {
        // Copied, since the resumed code can change innermost, while the checks below concern the
        // frame that just ran.
        const Routine::Frame frame = innermost;
        frame.resume();
        if (!frame.done())
            continue;
        // A finished callee hands over to its caller in the same step, so nesting costs no extra
        // frame.
        innermost = frame.promise().caller;
        if (!innermost || hasEnded) {
            hasEnded = true;
            if (const std::exception_ptr error = frame.promise().error)
                Log::CatchErrors([&] { std::rethrow_exception(error); });
        }
    }
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine)
{
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    // Listed before its first step, so that a StopAllOf during that step finds it.
    _runs.push_back(run);
    run->Step();
    return RoutineHandle(run);
}

void RoutineScheduler::StopAllOf(const void* owner)
{
    for (const auto& run : _runs)
        if (run->owner == owner)
            run->hasEnded = true;
}

void RoutineScheduler::ResumeAfterPhysicsStep()
{
    Resume([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeAfterUpdate()
{
    Resume(IsDueAfterUpdate);
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    Resume([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::Resume(bool (*isDue)(const RoutineRun&))
{
    // Routines started during the walk have had their first step already.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        // A condition's isOver can throw here; that ends its run, and the walk goes on.
        try {
            if (!run.hasEnded && isDue(run))
                run.Step();
        } catch (const std::exception& error) {
            run.hasEnded = true;
            Log::Error(error.what());
        }
    }
}

void RoutineScheduler::Sweep()
{
    // Freed after the walk: the destructors of a routine's variables may start or stop others.
    for (auto& run : _runs)
        if (run->hasEnded)
            KeepUntilFrameEnds(std::move(run));
    std::erase(_runs, nullptr);
}

} // namespace Engine

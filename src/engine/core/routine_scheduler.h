#pragma once

#include "engine/core/routine.h"

#include <vector>

namespace Engine {

/// A started routine: the chain of routines that await each other, and what the innermost waits for.
struct RoutineRun {
    RoutineRun(const void* owner, Routine routine);

    /// Runs to the next wait.
    void Step();

    const void* owner;
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    double waitsUntil = 0;
    long waitsSinceFrame = 0;
    bool hasEnded = false;
};

/// Holds every started routine and resumes those that are due, oldest first. The game reaches it
/// through Component::StartRoutine.
class RoutineScheduler {
public:
    RoutineHandle Start(const void* owner, Routine routine);
    void StopAllOf(const void* owner);

    void ResumeAfterPhysicsStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    /// Frees the routines that have ended. Never called from inside a step.
    void Sweep();

private:
    void Resume(bool (*isDue)(const RoutineRun&));

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace Engine

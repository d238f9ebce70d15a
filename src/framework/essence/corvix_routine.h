#pragma once

#include "engine/core/routine.h"

namespace Corvix::Essence {

/// Names a routine that a controller started and tracks. Ids grow from 0 through the run, whichever
/// controller starts the routine, and are never used twice. Safe to keep after the routine has ended.
struct CorvixRoutine {
    int Id = -1;
    Engine::RoutineHandle Routine;
};

} // namespace Corvix::Essence

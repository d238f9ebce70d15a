/*
 * Carries a component through its life. Settle compares the state it should be in with the one it
 * is in and makes the calls between; SetOn and End both rely on it. Each state flag changes before
 * its callback runs, so a callback may come back in here without repeating a step.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/routine_scheduler.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/entity.h"

namespace Engine {

void Component::SetOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) != isOn)
        Settle();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_isDestroyed || !_entity.IsActiveInHierarchy()) {
        Log::Warning("A routine can't start on \"{}\", which is inactive.", _entity.Name());
        return {};
    }
    // Set before Start, which runs the routine to its first wait, so that a StopAllRoutines from
    // inside it takes effect.
    _hasRoutines = true;
    return PerRun<RoutineScheduler>().Start(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false))
        PerRun<RoutineScheduler>().StopAllOf(this);
}

void Component::DestroyNow()
{
    if (_isDestroyed)
        return;
    End();
    _entity.Release(*this);
}

void Component::WatchMoves()
{
    _entity._moveWatchers.push_back(this);
}

void Component::Retire(Phase phase)
{
    // Outlasts a stop: when the component runs again, Settle does not list it for this phase.
    _isRetired[phase] = true;
    PerRun<ComponentLoop>().Remove(*this, phase);
}

void Component::Settle()
{
    if (!_isCreated && !_isDestroyed && _entity.IsActiveInHierarchy()) {
        _isCreated = true;
        Log::CatchErrors([this] { Created(); });
    }

    // Created may have deactivated the entity again.
    const bool isActive = !_isDestroyed && _entity.IsActiveInHierarchy();
    // The switch is left out of isActive, so routines outlive SetOn(false).
    if (!isActive)
        StopAllRoutines();
    if (_isRunning == (isActive && _isOn))
        return;

    _isRunning = !_isRunning;
    auto& loop = PerRun<ComponentLoop>();
    for (const Phase phase : {StartPhase, PhysicsPhase, UpdatePhase, LatePhase}) {
        if (!_isRunning)
            loop.Remove(*this, phase);
        else if (!_isRetired[phase])
            loop.Add(*this, phase);
    }
    Log::CatchErrors([this] { _isRunning ? Activated() : Deactivated(); });
}

void Component::End()
{
    if (std::exchange(_isDestroyed, true))
        return;
    // With the destroyed flag set, this makes the component inactive, so Deactivated comes before
    // Destroyed.
    Settle();
    if (_isCreated)
        Log::CatchErrors([this] { Destroyed(); });
    Expire();
}

} // namespace Engine

/*
 * Drives one run from construction to teardown and fixes the order of work within a frame. Frame
 * takes in messages and input first, then starts components, steps physics, updates, animates and
 * draws, and releases ended objects last, so that later stages see the results of earlier ones.
 * Per-run state is dropped at both ends of a run, so that none passes to the next.
 */
#include "engine/app/application.h"

#include "engine/animation/animation_loop.h"
#include "engine/cameras/camera_rig.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

#include <csignal>

namespace Engine {
namespace {

// Written from a signal handler, which may safely set a volatile sig_atomic_t; once set, it stays
// set for the rest of the process.
volatile std::sig_atomic_t isSignalled = 0;
/// Real seconds between the flushes that a running game makes of its preferences by itself.
constexpr float FlushSeconds = 1;

void ReleaseWhatHasEnded()
{
    Scenes::DestroyDoomed();
    PerRun<RoutineScheduler>().Sweep();
    ReleaseKeptObjects();
}

} // namespace

Application::Application(Device device)
{
    ReleasePerRunState();
    Device::Get() = std::move(device);
}

Application::~Application()
{
    // Quitting is announced while the scenes still stand, and the flush waits until they are gone,
    // so preferences stored during teardown are written too.
    for (Scene* scene : Scenes::All())
        ComponentLoop::SendQuitting(scene->Root());
    Scenes::UnloadAll();
    ReleaseWhatHasEnded();
    Preferences::Flush();
    ReleasePerRunState();
}

void Application::Frame(float realSeconds)
{
    auto& components = PerRun<ComponentLoop>();
    auto& routines = PerRun<RoutineScheduler>();
    Time::BeginFrame(realSeconds);

    Host::DeliverMessages();
    Http::DeliverReplies();

    InputFeed::BeginFrame();
    Ui::CanvasSystem::HandlePointers();

    Scenes::AdvanceOperations();
    components.Start();
    Scenes::FinishLoads();

    // May run no times, once or several times in a frame; components go before the step and
    // waiting routines after it.
    while (Time::TakePhysicsStep()) {
        components.PhysicsUpdate();
        Physics::Step(Time::PhysicsStep());
        routines.ResumeAfterPhysicsStep();
    }

    components.Update();
    routines.ResumeAfterUpdate();

    PerRun<AnimationLoop>().Step();
    components.LateUpdate();
    CameraRig::RunAll(Time::UnscaledDeltaTime());

    Ui::CanvasSystem::LayOutAndDraw();
    if (_draw)
        Log::CatchErrors(_draw);

    routines.ResumeAtEndOfFrame();
    ReleaseWhatHasEnded();

    if ((_sinceFlush += realSeconds) >= FlushSeconds) {
        // Restarts from zero without carrying the excess: frames of 0.4 s flush on every third
        // one, at 1.2 s.
        _sinceFlush = 0;
        Preferences::Flush();
    }
}

void Application::SetFocus(bool hasFocus)
{
    // std::exchange stores the new state and returns the old, so a repeated call sends nothing.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    if (!hasFocus)
        InputFeed::ReleaseAll();
    for (Scene* scene : Scenes::All())
        ComponentLoop::SendFocusChanged(scene->Root(), hasFocus);
}

void Application::SetPaused(bool isPaused)
{
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    for (Scene* scene : Scenes::All())
        ComponentLoop::SendPauseChanged(scene->Root(), isPaused);
    if (isPaused)
        Preferences::Flush();
}

bool Application::ShouldQuit() const
{
    return isSignalled || Device::Get().isQuitRequested;
}

void Application::QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isSignalled = 1; });
}

} // namespace Engine

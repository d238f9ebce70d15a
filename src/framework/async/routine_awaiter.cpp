#include "framework/async/routine_awaiter.h"

#include "engine/core/per_run.h"
#include "engine/scene/entity.h"

#include <atomic>
#include <stdexcept>

namespace Corvix::Async {
namespace {

thread_local PostingContext* currentContext = nullptr;

struct RunnerState {
    RoutineAwaiterRunner* instance = nullptr;
};

/// The main thread's one context for the whole process; what is posted while no runner lives waits
/// for the next one.
PostingContext& ProcessMainContext()
{
    static PostingContext context;
    return context;
}

/// Read from any thread, so not per-run state: the context of the runner that lives.
std::atomic<PostingContext*> liveContext = nullptr;

} // namespace

void PostingContext::Post(std::function<void()> call)
{
    const std::scoped_lock lock(_lock);
    _calls.push_back(std::move(call));
}

void PostingContext::RunPosted()
{
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(_lock);
        calls.swap(_calls);
    }
    for (const auto& call : calls)
        call();
}

PostingContext* PostingContext::Current()
{
    return currentContext;
}

void PostingContext::SetCurrent(PostingContext* context)
{
    currentContext = context;
}

void AwaiterState::Complete()
{
    isCompleted = true;
    if (const std::coroutine_handle<> next = std::exchange(continuation, {}))
        next.resume();
}

RoutineAwaiterRunner::RoutineAwaiterRunner(Engine::Entity& entity) : Component(entity)
{
    RunnerState& state = Engine::PerRun<RunnerState>();
    if (!state.instance) {
        state.instance = this;
        entity.MakePersistent();
    }
    if (!PostingContext::Current())
        PostingContext::SetCurrent(&ProcessMainContext());
    _synchronizationContext = PostingContext::Current();
    if (state.instance == this)
        liveContext = _synchronizationContext;
}

RoutineAwaiterRunner& RoutineAwaiterRunner::Instance()
{
    Install();
    return *Engine::PerRun<RunnerState>().instance;
}

void RoutineAwaiterRunner::Install()
{
    if (!Engine::PerRun<RunnerState>().instance)
        Engine::Entity::Create("RoutineAwaiterRunner").Add<RoutineAwaiterRunner>();
}

PostingContext* RoutineAwaiterRunner::MainThreadContext()
{
    return liveContext;
}

void RoutineAwaiterRunner::StartAwaiter(AwaiterState& state, Engine::Routine enumerator)
{
    state.routine = StartRoutine(std::move(enumerator));
}

void RoutineAwaiterRunner::StopAwaiter(AwaiterState& state)
{
    state.routine.Stop();
}

void RoutineAwaiterRunner::Update()
{
    _synchronizationContext->RunPosted();
}

void RoutineAwaiterRunner::Destroyed()
{
    RunnerState& state = Engine::PerRun<RunnerState>();
    if (state.instance != this)
        return;
    state.instance = nullptr;
    liveContext = nullptr;
}

namespace Detail {

Engine::Routine Enumerate(std::shared_ptr<AwaiterState> state, Engine::Wait wait)
{
    co_await std::move(wait);
    state->Complete();
}

Engine::Routine Enumerate(std::shared_ptr<AwaiterState> state, Engine::Routine nested)
{
    try {
        co_await std::move(nested);
    } catch (...) {
        state->error = std::current_exception();
    }
    state->Complete();
}

Engine::Wait AsWait(const SceneOperationWait& wait)
{
    return Engine::WaitUntil([operation = wait.operation] { return !operation || operation->IsDone(); });
}

} // namespace Detail

void MainThreadAwaiter::OnCompleted(std::coroutine_handle<> continuation)
{
    _state->continuation = continuation;
    if (PostingContext::Current()) {
        SetCompleted(true);
        return;
    }
    PostingContext* const main = RoutineAwaiterRunner::MainThreadContext();
    if (!main)
        throw std::logic_error("There is no main thread to go back to: no RoutineAwaiterRunner is running.");
    main->Post([state = _state] { state->Complete(); });
}

bool MainThreadAwaiter::await_suspend(std::coroutine_handle<> continuation)
{
    if (PostingContext::Current())
        return false;
    OnCompleted(continuation);
    return true;
}

} // namespace Corvix::Async

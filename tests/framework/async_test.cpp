/*
 * Checks how tasks and engine routines wait for one another, mostly by comparing frame counts. A
 * task runs at once up to its first real wait, and the engine's frames carry it on from there.
 * AsRoutine works the other way round and lets a routine wait for a task. Coming back to the main
 * thread needs RoutineAwaiterRunner::Install first, called on that thread.
 */
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "framework/async/task_yield_instruction.h"
#include "support/engine_test.h"

#include <thread>

using namespace Corvix::Async;
using namespace Engine;
using namespace Testing;

namespace {

/// The frame in which a function went on past each of its waits.
using Frames = std::vector<long>;

Routine Walk(int steps)
{
    for (int i = 0; i < steps; ++i)
        co_await NextFrame();
}

// Waits a frame before it throws, so the error arises while the engine resumes the routine, not
// while it is being started.
Routine Fail()
{
    co_await NextFrame();
    throw std::runtime_error("the routine broke");
}

// The list is held by reference across the waits, so it must outlive the task.
Task<> NoteFrames(Frames& frames)
{
    co_await WaitForNextFrame{};
    frames.push_back(Time::FrameCount());
    co_await Walk(3);
    frames.push_back(Time::FrameCount());
}

// With 0 frames it never suspends, and the task is complete when the call returns. A negative
// value ends the task with an error after its waits.
Task<int> Answer(int value, int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    if (value < 0)
        throw std::invalid_argument("no negative answers");
    co_return value;
}

/// Goes on on a thread of its own, which the test joins.
struct ResumeOnNewThread {
    std::thread& thread;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> function)
    {
        // Read before the function goes on, since its frame may reuse this awaiter's place.
        std::thread& target = thread;
        target = std::thread([function] { function.resume(); });
    }
    void await_resume() const {}
};

Task<> HopThreads(std::thread& worker, std::vector<std::thread::id>& seen)
{
    co_await ResumeOnNewThread{worker};
    seen.push_back(std::this_thread::get_id());
    co_await WaitForMainThread{};
    seen.push_back(std::this_thread::get_id());
}

Task<> AwaitMainThread(bool& wentOn)
{
    co_await WaitForMainThread{};
    wentOn = true;
}

class RoutineHost : public Component {
public:
    using Component::Component;
};

// Writes either ending into outcome as text. Both references are used after the wait, so task and
// outcome must outlive the routine.
Routine WaitForAnswer(Task<int>& task, std::string& outcome)
{
    try {
        outcome = std::to_string(co_await AsRoutine(task));
    } catch (const std::exception& error) {
        outcome = error.what();
    }
}

class Async : public EngineTest {
protected:
    long Frame() const { return Time::FrameCount(); }
};

TEST_F(Async, WaitingForTheMainThreadNeedsARunnerToKnowIt)
{
    bool wentOn = false;
    const Task<> task = AwaitMainThread(wentOn);
    EXPECT_FALSE(wentOn);
    // No runner is installed here. The error stays in the task rather than leaving the call above,
    // and Result throws it.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(Async, AFunctionGoesOnAfterAFrameAndAfterARoutinesLastStep)
{
    Frames frames;
    const long start = Frame();
    const Task<> task = NoteFrames(frames);
    RunFrames(6);
    // One frame for WaitForNextFrame and three for Walk(3) make 4, so entering and leaving the
    // nested routine costs no frame of its own.
    EXPECT_EQ(frames, (Frames{start + 1, start + 4}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(Async, EachEngineWaitResumesWhereARoutineWould)
{
    struct Case {
        const char* name;
        // A function pointer takes only lambdas without captures, so each coroutine depends on
        // nothing but its parameter.
        Task<> (*make)(Frames& frames);
        long frames;
    };
    // The expected counts rest on 60 frames a second: 0.5 seconds are 30 frames and 0.25 are 15. A
    // condition already met costs none.
    const Case cases[] = {
        {"seconds",
         [](Frames& at) -> Task<> {
             co_await WaitSeconds(0.5f);
             at.push_back(Time::FrameCount());
         },
         30},
        {"real seconds",
         [](Frames& at) -> Task<> {
             co_await WaitRealSeconds(0.25f);
             at.push_back(Time::FrameCount());
         },
         15},
        {"end of frame",
         [](Frames& at) -> Task<> {
             co_await EndOfFrame();
             at.push_back(Time::FrameCount());
         },
         1},
        {"physics step",
         [](Frames& at) -> Task<> {
             co_await NextPhysicsStep();
             at.push_back(Time::FrameCount());
         },
         1},
        {"condition",
         [](Frames& at) -> Task<> {
             const long until = Time::FrameCount() + 5;
             co_await WaitUntil([until] { return Time::FrameCount() >= until; });
             at.push_back(Time::FrameCount());
         },
         5},
        {"condition already met",
         [](Frames& at) -> Task<> {
             co_await WaitWhile([] { return false; });
             at.push_back(Time::FrameCount());
         },
         0},
    };
    // One physics step per frame makes the next step due in the very next frame.
    Time::SetPhysicsStep(FrameTime);
    for (const Case& test : cases) {
        Frames frames;
        const long start = Frame();
        const Task<> task = test.make(frames);
        // Runs beyond the longest case of 30 frames, so that a second resumption would show as an
        // extra entry.
        RunFrames(40);
        EXPECT_EQ(frames, Frames{start + test.frames}) << test.name;
        EXPECT_TRUE(task.IsCompleted()) << test.name;
    }
}

TEST_F(Async, ASceneLoadIsAwaitedUntilItIsDone)
{
    Scenes::Register("Empty", [](Entity&) {});
    bool isDone = false;
    // The flag is passed as a parameter because the lambda itself is a temporary: it is gone after
    // this statement, while the coroutine still waits and would lose its captures.
    const Task<> task = [](bool& done) -> Task<> {
        co_await Scenes::Load("Empty", LoadMode::Additive);
        done = true;
    }(isDone);
    EXPECT_FALSE(isDone);
    EXPECT_TRUE(RunUntil([&] { return isDone; }, 1));
}

TEST_F(Async, WaitingForTheMainThreadOnItGoesOnAtOnceAndFromAnotherThreadInAFrame)
{
    RoutineAwaiterRunner::Install();
    bool wentOn = false;
    const Task<> here = AwaitMainThread(wentOn);
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(here.IsCompleted());

    std::thread worker;
    std::vector<std::thread::id> seen;
    const Task<> away = HopThreads(worker, seen);
    // The worker must have finished before seen is read, since both threads write to that vector.
    // The function is by then waiting for the main thread.
    worker.join();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0], std::this_thread::get_id());
    EXPECT_FALSE(away.IsCompleted());

    // The main thread picks the waiting function up during this frame, which adds the second
    // entry.
    RunFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::this_thread::get_id());
    EXPECT_TRUE(away.IsCompleted());
}

TEST_F(Async, ARoutineWaitingForATaskGetsItsResultOrItsError)
{
    auto& host = Entity::Create("Host").Add<RoutineHost>();
    // The tasks run from here on, before a routine waits for them, and done has already finished.
    Task<int> good = Answer(42, 2);
    Task<int> bad = Answer(-1, 2);
    Task<int> done = Answer(7, 0);
    std::string goodOutcome, badOutcome, doneOutcome;
    host.StartRoutine(WaitForAnswer(good, goodOutcome));
    host.StartRoutine(WaitForAnswer(bad, badOutcome));
    host.StartRoutine(WaitForAnswer(done, doneOutcome));
    EXPECT_EQ(doneOutcome, "7") << "a completed task is not waited for";
    EXPECT_EQ(goodOutcome, "");
    RunFrames(4);
    EXPECT_EQ(goodOutcome, "42");
    EXPECT_EQ(badOutcome, "no negative answers");
}

TEST_F(Async, AnEmptyTaskIsRefusedNamingIt)
{
    // A task made by its default constructor has no function behind it. The error has to begin
    // with the word "task".
    const Task<> empty;
    const Task<int> emptyWithResult;
    EXPECT_TRUE(ErrorOf([&] { (void)AsRoutine(empty); }).starts_with("task"));
    EXPECT_TRUE(ErrorOf([&] { (void)TaskYieldInstruction<int>(emptyWithResult); }).starts_with("task"));
}

TEST_F(Async, ANestedRoutinesErrorReachesTheFunctionAndTasksAwaitTasks)
{
    const Task<std::string> task = []() -> Task<std::string> {
        const int sum = co_await Answer(40, 1) + co_await Answer(2, 1);
        try {
            // The routine's error comes out of co_await as the same exception type, so the
            // function can catch it and still give a result.
            co_await Fail();
        } catch (const std::runtime_error& error) {
            co_return std::to_string(sum) + ", " + error.what();
        }
        co_return "no error";
    }();
    RunFrames(5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "42, the routine broke");
}

TEST_F(Async, DestroyingAWaitingTaskStopsItsWait)
{
    Frames frames;
    // The optional lets the test destroy the task at a chosen moment, here while it waits inside
    // Walk(3).
    std::optional<Task<>> task(NoteFrames(frames));
    RunFrames(2);
    EXPECT_EQ(frames.size(), 1u);
    task.reset();
    // Undisturbed, the second entry would have come at frame 4, and these frames go well past it.
    RunFrames(5);
    EXPECT_EQ(frames.size(), 1u) << "nothing resumes a destroyed function";
}

TEST_F(Async, TheRunnerIsOneEntityThatOutlivesSceneLoads)
{
    RoutineAwaiterRunner::Install();
    RoutineAwaiterRunner::Install();
    RoutineAwaiterRunner& runner = RoutineAwaiterRunner::Instance();
    EXPECT_EQ(runner.GetEntity().Name(), "RoutineAwaiterRunner");
    EXPECT_EQ(Scenes::FindAll<RoutineAwaiterRunner>().size(), 1u);

    Scenes::Register("Other", [](Entity&) {});
    const auto load = Scenes::Load("Other", LoadMode::Single);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }, 1));
    // A Single load replaces the scene, yet the runner must be the same object, and the task below
    // shows that it still serves waits.
    EXPECT_EQ(&RoutineAwaiterRunner::Instance(), &runner);
    Frames frames;
    const Task<> task = NoteFrames(frames);
    RunFrames(5);
    EXPECT_TRUE(task.IsCompleted());
}

} // namespace

/*
 * Exercises coroutines and delayed calls that belong to a controller, above all how they end: by
 * handle, all at once, by disposal, or with their scene. StartRoutine runs a routine up to its
 * first wait before it returns, and later steps follow frame by frame. The journal holds the steps
 * in the order they ran, so a missing line shows that a routine was stopped. Several tests end a
 * routine from inside its own step, where its locals and its controller must stay usable until the
 * step is over.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework_test.h"

using namespace Corvix::Essence;
using namespace Engine;
using namespace Testing;

namespace {

/// A controller with routines that note their steps and may end things in the middle of one.
class Walker : public Controller {
public:
    explicit Walker(Journal& journal) : journal(journal) {}

    // The name is taken by value so that the coroutine keeps its own copy; a reference to a
    // temporary would dangle after the first wait.
    Routine Steps(std::string name, int count)
    {
        for (int i = 0; i < count; ++i) {
            journal.Note(fmt::format("{} {}", name, i));
            co_await NextFrame();
        }
    }

    Routine Nested(std::string name)
    {
        // Waits until the inner routine has finished, so the line below follows its last step.
        co_await Steps(name, 3);
        journal.Note(name + " done");
    }

    /// Does something in its second step, notes that the step ran to its end, and then waits again.
    Routine ActMidStep(std::function<void()> act)
    {
        // At 64 characters the string is too long for the usual in-object buffer and lives on the
        // heap. Reading it after act() shows that the locals outlast a stop made in the middle of
        // the step.
        const std::string local(64, 's');
        // Puts act() in the second step, when StartRoutine has returned and the caller has stored
        // the handle.
        co_await NextFrame();
        act();
        journal.Note("step ends " + local.substr(63));
        co_await NextFrame();
        // Reached only if the routine goes on after act(), so this line in the journal means that
        // a stop failed.
        journal.Note("too late");
    }

    /// Holds its controller busy while it runs, as a scoped guard in a routine does.
    Routine Busy()
    {
        struct Guard {
            Walker& walker;
            explicit Guard(Walker& walker) : walker(walker) { walker.isBusy = true; }
            // Runs when the routine finishes or when its frame is destroyed after a stop. It
            // writes to the walker, so the walker must still exist at that point.
            ~Guard()
            {
                walker.isBusy = false;
                walker.Note("free");
            }
        };
        const Guard guard(*this);
        co_await NextFrame();
        co_await NextFrame();
    }

    void Note(std::string line) { journal.Note(std::move(line)); }

    Journal& journal;
    bool isBusy = false;
    // Lets a routine stop itself by handle from inside its own step.
    CorvixRoutine handle;
};

class Routines : public FrameworkTest {
protected:
    TestContext& context = StartContext(nullptr);
    /// Owned by its parent alone, as a controller that another creates is.
    Walker& walker = Attach();

    Walker& Attach()
    {
        // The local pointer ends with this function, so the returned reference is good only while
        // something else, such as the parent, holds the walker.
        const auto made = std::make_shared<Walker>(journal);
        context.Root().AddController(made);
        return *made;
    }
};

TEST_F(Routines, HandleIdsCountFromZeroAcrossControllers)
{
    const auto other = std::make_shared<Controller>();
    context.Root().AddController(other);
    EXPECT_EQ(walker.StartRoutine(walker.Steps("w", 1)).Id, 0);
    // Delayed calls draw from the same sequence as routines, and stopping does not give numbers
    // back: the next one is 2.
    EXPECT_EQ(other->DelayedCall(1, [] {}).Id, 1);
    walker.StopAllRoutines();
    EXPECT_EQ(walker.StartRoutine(walker.Steps("w", 2)).Id, 2);
    RunFrames(3);
    // The first "w 0" was noted during StartRoutine, before the stop; the other two come from the
    // second routine.
    EXPECT_EQ(journal.Take(), (Texts{"w 0", "w 0", "w 1"}));
}

TEST_F(Routines, DelayedCallsKeepTheirClock)
{
    struct Case {
        float timeScale;
        bool unscaled;
        float seconds;
    };
    // At half speed a scaled second takes 2 real ones, while an unscaled call takes 1 at any
    // scale, even 0.
    for (const auto& [timeScale, unscaled, seconds] :
         {Case{1, false, 1}, {0.5f, false, 2}, {0.5f, true, 1}, {0, true, 1}}) {
        Time::SetScale(timeScale);
        bool called = false;
        const double start = Time::RealNow();
        if (unscaled)
            walker.DelayedCallUnscaled(1, [&] { called = true; });
        else
            walker.DelayedCall(1, [&] { called = true; });
        ASSERT_TRUE(RunUntil([&] { return called; }));
        EXPECT_NEAR(Time::RealNow() - start, seconds, 0.02) << timeScale << " " << unscaled;
    }

    Time::SetScale(0);
    bool called = false;
    walker.DelayedCall(1, [&] { called = true; });
    RunSeconds(3);
    EXPECT_FALSE(called) << "scaled time stands still";
    Time::SetScale(1);
    // The whole second is still to run when time moves again, so the call comes within 1.1
    // seconds.
    EXPECT_TRUE(RunUntil([&] { return called; }, 1.1f));
}

TEST_F(Routines, DisposingCancelsTrackedCallsButNotTheNextFrameCall)
{
    walker.DelayedCall(0.1f, [&] { walker.Note("delayed"); });
    walker.DelayedCallUnscaled(0.1f, &Walker::StopAllRoutines);
    walker.StartRoutine(walker.Steps("w", 5));
    walker.NextFrameCall([&] { walker.Note("next frame"); });
    walker.NextFrameCall<int>([&](int value) { walker.Note(fmt::format("next frame {}", value)); }, 3);
    walker.Dispose();
    RunSeconds(1);
    // "w 0" was noted as the routine started. Calls for the next frame still run after Dispose,
    // with their argument.
    EXPECT_EQ(journal.Take(), (Texts{"w 0", "next frame", "next frame 3"}));
}

TEST_F(Routines, ARoutineMayEndItselfOrItsControllerMidStep)
{
    // Destroying the context's entity has to come last, because each round attaches its walker to
    // that context.
    const std::function<void(Walker&)> endings[] = {
        [](Walker& walker) { walker.StopRoutine(walker.handle); },
        [](Walker& walker) { walker.StopAllRoutines(); },
        [](Walker& walker) { walker.Dispose(); },
        [](Walker& walker) { walker.Context()->GetEntity().DestroyNow(); },
    };
    for (const auto& end : endings) {
        Walker& each = Attach();
        each.handle = each.StartRoutine(each.ActMidStep([&each, &end] { end(each); }));
        RunFrames(3);
        EXPECT_EQ(journal.Take(), Texts{"step ends s"});
    }
}

TEST_F(Routines, AStoppedRoutineMayUseItsDisposedControllerAsItIsFreed)
{
    Walker& other = Attach();
    other.StartRoutine(other.Busy());
    EXPECT_TRUE(other.isBusy);
    other.Dispose();
    EXPECT_EQ(other.parent(), nullptr) << "its parent has let it go";
    RunFrames(2);
    // The guard's destructor ran once, after Dispose had taken the walker out of the tree, and
    // could still write to it.
    EXPECT_EQ(journal.Take(), Texts{"free"});
}

TEST_F(Routines, StoppingAnOuterRoutineStopsTheNestedOne)
{
    const CorvixRoutine outer = walker.StartRoutine(walker.Nested("outer"));
    walker.StartRoutine(walker.Nested("other"));
    RunFrames(1);
    walker.StopRoutine(outer);
    // Stopping the same handle again does nothing, and the other routine goes on.
    walker.StopRoutine(outer);
    RunFrames(4);
    EXPECT_EQ(journal.Take(), (Texts{"outer 0", "other 0", "outer 1", "other 1", "other 2", "other done"}));
}

TEST_F(Routines, StopAllInTheFirstStepStopsTheRoutineBeingStarted)
{
    walker.StartRoutine(walker.Steps("old", 3));
    walker.StartRoutine(walker.ActMidStep([] {}));
    // The walker is a parameter because parameters are copied into the coroutine's frame, while
    // captures stay in the lambda object.
    const auto stopAll = [](Walker* walker) -> Routine {
        walker->StopAllRoutines();
        co_await NextFrame();
        walker->Note("still running");
    };
    walker.StartRoutine(stopAll(&walker));
    RunFrames(3);
    // The stop happens inside StartRoutine, yet it also catches the routine being started: neither
    // "still running" nor "step ends s" appears.
    EXPECT_EQ(journal.Take(), Texts{"old 0"});
}

TEST_F(Routines, DurationCallIsNotStartedUntilRun)
{
    // Creating the routine runs none of it; "open" comes only with StartRoutine below.
    Routine duration =
        Controller::DurationCall(0.5f, [&] { walker.Note("open"); }, [&] { walker.Note("close"); });
    RunFrames(2);
    EXPECT_EQ(journal.Take(), Texts());
    walker.StartRoutine(std::move(duration));
    EXPECT_EQ(journal.Take(), Texts{"open"});
    EXPECT_TRUE(RunUntil([&] { return !journal.lines.empty(); }, 0.6f));
    EXPECT_EQ(journal.Take(), Texts{"close"});
}

TEST_F(Routines, EndingTheSceneLeavesNoRoutineOrCallBehind)
{
    // The unload takes effect in the next frame; destroying the objects, in the middle of the step.
    struct Case {
        std::function<void(Entity&)> end;
        Texts steps;
    };
    // After the unload the next frame still begins with the level alive, so its next-frame call
    // runs. Destroying the entity drops that call too. In both cases "n 2" and the calls due after
    // 0.5 seconds must not appear.
    const Case cases[] = {
        {[](Entity&) { Scenes::Unload("Level"); }, {"n 0", "n 1", "step ends s", "next frame"}},
        {[](Entity& top) { top.DestroyNow(); }, {"n 0", "n 1", "step ends s"}}};
    Scenes::Register("Level", [this](Entity& root) {
        root.AddChild("Context").Add<TestContext>([this](TestContext& level) {
            level.BindInstance(journal);
            level.BindController<Walker>();
        });
    });
    for (const auto& [end, steps] : cases) {
        const auto load = Scenes::Load("Level", LoadMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
        // The builder above adds the context as the scene root's first child, so this is the
        // context's entity.
        Entity& top = *Scenes::Find("Level")->Root().Children().front();
        Walker& other = top.Get<TestContext>()->Find<Walker>();
        other.StartRoutine(other.Nested("n"));
        other.DelayedCall(0.5f, [&other] { other.Note("delayed"); });
        other.DelayedCallUnscaled(0.5f, [&other] { other.Note("unscaled"); });
        other.StartRoutine(other.ActMidStep([&top, &end] { end(top); }));
        other.NextFrameCall([&other] { other.Note("next frame"); });

        // Twice the delay of the calls above, so one left behind would show up.
        RunSeconds(1);
        EXPECT_EQ(journal.Take(), steps);
        EXPECT_EQ(TakeWarnings(), Texts());
        // In the second case the scene is still loaded, only without its objects; it has to go
        // before "Level" is used again.
        Scenes::Unload("Level");
        RunFrames(1);
    }
}

} // namespace

/*
 * Runs coroutines on a component and checks when they resume, how they end and what their end
 * takes with it. The helper routines write to steps as they pass each point, so the order and the
 * gaps in that list show which parts ran. A routine runs up to its first wait inside StartRoutine,
 * and frames carry it on from there.
 */
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "support/engine_test.h"

#include <limits>

using namespace Engine;
using namespace Testing;

namespace {

class Routines : public EngineTest {
protected:
    Entity& entity = Entity::Create("Owner");
    Component& owner = entity.Add<Component>();
    Texts steps;

    // Parameters are taken by value: they live in the coroutine's own frame, while references
    // could dangle after the first wait.
    Routine Note(std::string before, Wait wait, std::string after)
    {
        steps.push_back(before);
        co_await wait;
        steps.push_back(after);
    }

    Routine Around(Routine inner)
    {
        co_await inner;
        steps.push_back("outer");
    }

    // Waits a frame first, so that act runs inside a resumed step and not inside StartRoutine. The
    // long string is a local read after act has ended the routine, so the coroutine's frame must
    // outlive the step. substr(99) leaves one x.
    Routine ActThenWait(std::function<void()> act)
    {
        const std::string onTheFrame(100, 'x');
        co_await NextFrame();
        act();
        steps.push_back(onTheFrame.substr(99));
        co_await NextFrame();
        steps.push_back("too late");
    }
};

TEST_F(Routines, WaitOnTheirOwnClock)
{
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    // Frames are a sixtieth of a second: one second takes 60 at full speed and 120 at half. A
    // condition that already holds takes none.
    for (const auto& [wait, timeScale, frames] : {Case{NextFrame(), 0, 1},
                                                  {EndOfFrame(), 0, 1},
                                                  {NextPhysicsStep(), 0.25f, 4},
                                                  {WaitSeconds(0), 1, 1},
                                                  {WaitSeconds(1), 1, 60},
                                                  {WaitSeconds(1), 0.5f, 120},
                                                  {WaitRealSeconds(1), 0, 60},
                                                  {WaitUntil([] { return true; }), 1, 0}}) {
        Time::SetScale(timeScale);
        const long start = Time::FrameCount();
        const RoutineHandle handle = owner.StartRoutine(CallAfter(wait, nullptr));
        ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
        EXPECT_EQ(Time::FrameCount() - start, frames) << "kind " << static_cast<int>(wait.kind);
    }
}

TEST_F(Routines, ANestedRoutineStoppedFromOutsideTakesItsCallerAlong)
{
    owner.StartRoutine(Around(Note("a", NextFrame(), "b")));
    const RoutineHandle stopped = owner.StartRoutine(Around(Around(Note("c", NextFrame(), "d"))));
    stopped.Stop();
    RunFrames(3);
    stopped.Stop();
    // The stopped chain leaves only its c, written at the start. The one outer comes from the
    // first routine, and the second Stop does nothing.
    EXPECT_EQ(steps, (Texts{"a", "c", "b", "outer"}));
}

TEST_F(Routines, MayEndThemselvesInTheMiddleOfAStep)
{
    RoutineHandle self;
    // DestroyNow has to come last, because it takes the owner with it that the other endings still
    // need. Reactivating the entity must not revive the routine.
    const std::function<void()> endings[] = {[&] { self.Stop(); }, [&] { owner.StopAllRoutines(); },
                                             [&] { entity.SetActive(false), entity.SetActive(true); },
                                             [&] { entity.DestroyNow(); }};
    for (const auto& end : endings) {
        self = owner.StartRoutine(Around(ActThenWait(end)));
        RunFrames(3);
        EXPECT_EQ(std::exchange(steps, {}), Texts{"x"});
    }
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnRoutine)
{
    owner.StartRoutine(Around(ActThenWait([] { throw std::runtime_error("Broken"); })));
    owner.StartRoutine(Note("a", NextFrame(), "b"));
    RunFrames(3);
    // The throw comes before x is written and also ends the caller, so neither x nor outer
    // appears.
    EXPECT_EQ(steps, (Texts{"a", "b"}));
    EXPECT_EQ(TakeErrors(), Texts{"Broken"});
}

TEST_F(Routines, NoTimeScaleOrStepHangsAFrame)
{
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    // With a physics step of 1e-30, catching up on a single frame would take about 1e28 steps, so
    // a missing limit shows as a hang and not as a failed check.
    for (const float odd : {0.0f, -1.0f, 1e-30f, 1e30f, Infinite, std::nanf("")}) {
        Time::SetScale(odd);
        Time::SetPhysicsStep(odd);
        Time::SetMaxDeltaTime(odd);
        RunFrames(2);
        RunFrames(1, odd);
        EXPECT_TRUE(std::isfinite(Time::Now())) << odd;
    }
    // The scale and steps set last, all NaN, have not been replaced when these rates are tried.
    for (const int rate : {0, -60, std::numeric_limits<int>::max()}) {
        Time::SetTargetFrameRate(rate);
        RunFrames(2);
        EXPECT_TRUE(std::isfinite(Time::Now())) << rate;
    }
}

} // namespace

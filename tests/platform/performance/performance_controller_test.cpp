/*
 * Plays levels at chosen frame rates and checks what PerformanceController does with the average
 * once a level is completed. The fixture sets the thresholds, binds the governor with two
 * listeners, and Level() sends the start event, runs frames of a fixed length, sends the end event
 * and returns the log. A slow level first costs the shadows and a later one the frame rate, while
 * a fast one ends the governor's work. State carries over from level to level within a test, so
 * the order of the Level() calls matters.
 */
#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "platform/ads/banners_controller.h"
#include "platform/performance/performance_controller.h"

using namespace Engine;
using namespace Testing;
using Game::Constants::Events;
using Game::Constants::LevelEvents;
using Game::Controllers::Ads::BannersController;
using Game::Features::Infra::Controllers::PerformanceController;

namespace {

/// Counts the downgrades that the governor raises.
class DowngradeCounter : public Corvix::Essence::Controller {
public:
    // The journal is held by reference in the listener, so it has to outlive this controller.
    explicit DowngradeCounter(Journal& journal)
    {
        AddListener(Events::FpsDowngraded, [&journal] { journal.Note("downgraded"); });
    }
};

class Governor : public FrameworkTest {
protected:
    Governor()
    {
        // Ten slots for samples, written round in a ring. The ring test below depends on this
        // number.
        settings.FpsValuesBuffer = 10;
        settings.MinFps = 30;
        settings.FpsCountFrequency = 1;
        // The three limits work together. An average of 40 is below them all, 50 is too high to
        // cost anything but too low to end the counting, and 60 ends it.
        settings.MinFpsForDisableShadows = 50;
        settings.MinFpsForStopCounting = 55;
        settings.MinFpsForDowngrade = 45;
        context = &MakeContext([this](TestContext& c) {
            c.BindInstance(settings);
            c.BindController<DowngradeCounter>();
            c.BindController<BannersController>();
            c.BindController<PerformanceController>();
        });
        // Lets the controllers start, then drops what they logged, so that the first Level()
        // returns only its own lines.
        RunFrames(2);
        TakeInfos();
    }

    PerformanceController& governor() { return context->Find<PerformanceController>(); }

    /// A level at a steady frame rate for so many real seconds; then its end, and what the governor
    /// logged about it. A second more at that rate lets the sample that was running end.
    Texts Level(float fps, float seconds, bool isCompleted = true)
    {
        context->Root().DispatchEvent(LevelEvents::Started);
        // The frame count and the frame length both come from the rate: 40 fps for 3.5 seconds is
        // 140 frames of 1/40 second.
        RunFrames(static_cast<int>(fps * seconds), 1 / fps);
        if (isCompleted)
            context->Root().DispatchEvent(LevelEvents::Completed);
        else
            context->Root().DispatchEvent(Events::LevelFailed, Game::Constants::FailType::Wall);
        RunFrames(static_cast<int>(fps * 1.2f), 1 / fps);
        return TakeInfos();
    }

    Game::Configs::PerformanceSettings settings;
    TestContext* context = nullptr;
};

TEST_F(Governor, StartsAtSixtyFramesWithStepsToMatch)
{
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // The longest step is two frames at the target rate and the physics step is one. After the
    // downgrade to 30 both double, to 1/15 and 1/30.
    EXPECT_FLOAT_EQ(Time::MaxDeltaTime(), 1.0f / 30);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 1.0f / 60);
    EXPECT_TRUE(RenderSettings::Get().areShadowsOn);
}

TEST_F(Governor, ShadowsGoFirstThenTheFrameRateOnceAndThenNothingMore)
{
    // 40 is below the downgrade's limit of 45 as well, but with the shadows still on only they are
    // given up.
    EXPECT_EQ(Level(40, 3.5f), (Texts{"[PerformanceController] Level completed with average FPS: 40.0.",
                                      "[PerformanceController] Shadows disabled."}));
    EXPECT_FALSE(RenderSettings::Get().areShadowsOn);
    EXPECT_EQ(Time::TargetFrameRate(), 60) << "the first slow level leaves the frame rate";
    EXPECT_TRUE(journal.Take().empty());

    // The same average again. With the shadows already gone, the frame rate is what is left to
    // lower.
    EXPECT_EQ(Level(40, 3.5f), (Texts{"[PerformanceController] Level completed with average FPS: 40.0.",
                                      "[PerformanceController] FPS was downgraded to 30."}));
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Time::MaxDeltaTime(), 1.0f / 15);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 1.0f / 30);
    EXPECT_EQ(journal.Take(), Texts{"downgraded"});
    EXPECT_FALSE(context->Find<BannersController>().IsEnabled()) << "the banner shell heard it";
    EXPECT_FALSE(governor().IsCounting());

    // 20 is below all limits, so a governor still at work would at least have logged the average.
    EXPECT_TRUE(Level(20, 3.5f).empty()) << "the governor has stopped listening";
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(Governor, TheAverageIsOfThisLevelsSamplesOnly)
{
    // Five slow samples fill slots 0..4; the next level's three fast ones overwrite 0..2 alone.
    EXPECT_EQ(Level(20, 5.8f).front(), "[PerformanceController] Level completed with average FPS: 20.0.");
    // Had the old samples in slots 3 and 4 counted, the average would be (3 * 50 + 2 * 20) / 5 =
    // 38, and the frame rate would have dropped.
    EXPECT_EQ(Level(50, 3.5f), (Texts{"[PerformanceController] Level completed with average FPS: 50.0."}))
        << "neither the old slots nor the empty ones count; 50 is above the downgrade's 45";
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // 50 is also below the 55 that would end the counting.
    EXPECT_TRUE(governor().IsCounting());
}

TEST_F(Governor, AFastLevelEndsTheGovernorEvenInSlowMotionAndAfterShadowsWentOff)
{
    Level(40, 3.5f);
    ASSERT_FALSE(RenderSettings::Get().areShadowsOn);
    // Samples are frames per real second: half the time scale leaves them at 60.
    Time::SetScale(0.5f);
    // At 60 the average passes 55, which ends the governor even though the shadows are off
    // already.
    EXPECT_EQ(Level(60, 4.5f), Texts{"[PerformanceController] Level completed with average FPS: 60.0."});
    Time::SetScale(1);
    EXPECT_FALSE(governor().IsCounting());
    // 30 would bring the downgrade if the governor still listened.
    EXPECT_TRUE(Level(30, 3.5f).empty());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(Governor, AFullRingOrAnEmptyLevelDecidesNothingAndSamplingGoesOn)
{
    // Exactly ten samples bring the count round to 0.
    EXPECT_TRUE(Level(40, 10.5f).empty());
    EXPECT_TRUE(Level(40, 0.5f).empty()) << "no sample yet";
    EXPECT_TRUE(RenderSettings::Get().areShadowsOn);
    // The average is logged first and the decision after it, so the decision is the last line.
    EXPECT_EQ(Level(40, 2.5f).back(), "[PerformanceController] Shadows disabled.") << "still listening";
}

TEST_F(Governor, AFailurePausesAfterTheRunningSampleAndARestartDoesNotResume)
{
    Level(40, 2.5f, false);
    // Two samples end within the 2.5 seconds. The third is under way when the level fails and ends
    // in the 1.2 seconds that Level() runs afterwards.
    EXPECT_EQ(governor().SamplesCount(), 3) << "the sample begun before the failure is kept";
    context->Root().DispatchEvent(LevelEvents::Restart);
    // Five seconds at 40 fps, enough for several samples if the restart had resumed the counting.
    RunFrames(200, 1.0f / 40);
    EXPECT_EQ(governor().SamplesCount(), 3);
    // Pausing while already paused must not add up: the single start below is enough to resume.
    governor().PauseCounter();
    context->Root().DispatchEvent(LevelEvents::Started);
    EXPECT_EQ(governor().SamplesCount(), 0) << "a start counts afresh, and resumes";
    // 90 frames at 40 fps are 2.25 seconds: two whole samples, with a third one running when
    // StopCounter() is called.
    RunFrames(90, 1.0f / 40);
    EXPECT_EQ(governor().SamplesCount(), 2);
    governor().StopCounter();
    RunFrames(90, 1.0f / 40);
    EXPECT_EQ(governor().SamplesCount(), 3) << "the running sample ends; no other begins";
    RunFrames(90, 1.0f / 40);
    EXPECT_EQ(governor().SamplesCount(), 3);
}

} // namespace

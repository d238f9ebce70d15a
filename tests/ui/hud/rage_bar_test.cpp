/*
 * Drives the rage bar with game and level events, then checks the target progress, the bar as
 * drawn, the rage flag and the journal of raised events. A test changes the rage settings first
 * and then calls Begin, which loads and starts a level and empties the journal. What a later take
 * returns was therefore caused by the test itself.
 */
#include "game/data/big_boss_events.h"
#include "ui/hud/pre_run_test.h"

#include <cmath>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

class RageBar : public PreRun {
protected:
    RageBarView& bar() { return View<RageBarView>(); }
    float target() { return context->Find<Game::Controllers::Canvas::RageBarController>().TargetProgress(); }

    void Begin(int mobs)
    {
        model.MaxMobsInLevel = mobs;
        Start();
        LoadLevel();
        Send(LevelEvents::Started);
        journal.Take();
    }
};

TEST_F(RageBar, FillsInMaxMobsLessTheMinimumGrowthsAndStartsRage)
{
    rage.MinMobsForRageCollect = 2;
    Begin(12);
    RunSeconds(0.5f);
    EXPECT_TRUE(bar().GetEntity().IsActiveSelf());
    // Ten steps of a tenth, summed in single precision, may fall just short of 1: then the next one fills.
    int growths = 0;
    // Twelve mobs less the minimum of 2 leave 10 growths of 0.1. The bound of 12 ends the loop if
    // rage never starts.
    while (!model.IsRageMode && growths < 12) {
        Send(Events::ScaleIncreased);
        ++growths;
    }
    EXPECT_GE(growths, 10);
    EXPECT_LE(growths, 11);
    EXPECT_EQ(journal.Take(), Texts({"Flash rage=true", "RageModeEnter rage=true"}));

    Send(Events::ScaleDecreased);
    Send(Events::ScaleIncreased);
    EXPECT_EQ(target(), 1) << "in rage mode events move nothing";
    RunSeconds(0.5f);
    EXPECT_NEAR(bar().Progress(), 0.5f, 0.05f) << "the meter runs down with the rage";
    // Together 1.1 s of rage: half was spent after 0.5 s, so this passes the end.
    RunSeconds(0.6f);
    EXPECT_FALSE(model.IsRageMode);
    EXPECT_EQ(journal.Take(), Texts({"RageModeExit"}));
}

TEST_F(RageBar, ShrinksByTheLargerStepAndStopsAtTheBoss)
{
    rage.MinMobsForRageCollect = 2;
    rage.ProgressDecreaseStepMultiplier = 2;
    Begin(12);
    for (int i = 0; i < 5; ++i)
        Send(Events::ScaleIncreased);
    Send(Events::CollideObstacle);
    // Five growths reach 0.5; the obstacle takes twice the step of 0.1, which leaves 0.3.
    EXPECT_NEAR(target(), 0.3f, 1e-5f);
    Send(Events::LavaDamage);
    // Two more losses of 0.2 would lead from 0.3 to -0.1, so the target has to stop at zero.
    Send(Events::ScaleDecreased);
    EXPECT_EQ(target(), 0);

    model.IsRageMode = true;
    Send(Events::BossReached);
    EXPECT_FALSE(model.IsRageMode);
    RunSeconds(0.5f);
    EXPECT_FALSE(bar().GetEntity().IsActiveSelf());
}

TEST_F(RageBar, AZeroDivisorFillsAtOnceAndKeepsTheBarANumber)
{
    rage.MinMobsForRageCollect = 4;
    rage.ProgressDecreaseStepMultiplier = 0;
    // Four mobs less the minimum of 4 give the zero divisor.
    Begin(4);
    Send(Events::ScaleDecreased);
    EXPECT_EQ(target(), 0);
    Send(Events::ScaleIncreased);
    EXPECT_TRUE(model.IsRageMode);
    // Set while rage runs, so the bar meets a duration of zero in the middle of its run-down.
    rage.RageDuration = 0;
    RunFrames(3);
    EXPECT_TRUE(std::isfinite(bar().Progress()));
}

TEST_F(RageBar, StaysAwayBeforeItsLevel)
{
    rage.AvailableFromLevel = 2;
    model.Level = 1;
    Begin(12);
    RunSeconds(0.5f);
    EXPECT_FALSE(bar().GetEntity().IsActiveSelf());
    // More growths than the level has mobs, so a bar that counted them would have filled.
    for (int i = 0; i < 20; ++i)
        Send(Events::ScaleIncreased);
    EXPECT_FALSE(model.IsRageMode);
}

} // namespace

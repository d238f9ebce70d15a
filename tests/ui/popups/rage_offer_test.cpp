/*
 * Tests the rage offer shown before a run, on top of the pre-run fixture. BeforeStarted either
 * opens the offer or lets the run go on with ScreenClicked; once open, the offer ends by its close
 * button or by a video watched to the end. The tests compare the journal's exact event order with
 * the model's rage flag, and clear the journal first so that only the step in question is seen.
 */
#include "engine/scene/entity.h"
#include "ui/hud/pre_run_test.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

class RageOffer : public PreRun {
protected:
    RageOffer()
    {
        Start();
        model.Level = 4;
        LoadLevel();
    }

    RagePopupView& offer() { return View<RagePopupView>(); }
    Entity& Button(const char* path) { return *offer().GetEntity().Find(path); }

    // A failed ASSERT leaves only this helper, and the test goes on. The half second run here
    // counts towards the close button's delay.
    void OpenOffer()
    {
        Send(LevelEvents::BeforeStarted);
        ASSERT_TRUE(offer().IsShown());
        RunSeconds(0.5f);
        journal.Take();
    }
};

TEST_F(RageOffer, OpensOnEveryFifthLevelThatIsNoGemRush)
{
    struct Case {
        int level;
        LevelType type;
        bool opens;
    };
    // The offer opens when Level + 1 divides by five: 4 gives 5 and 9 gives 10. Level 14 gives 15
    // but is a gem rush, so it stays closed.
    for (auto [level, type, opens] : {Case{4, LevelType::Regular, true},
                                      {9, LevelType::BigBoss, true},
                                      {14, LevelType::GemRush, false},
                                      {3, LevelType::Regular, false},
                                      {0, LevelType::Regular, false}}) {
        model.Level = level;
        model.LevelType = type;
        journal.Take();
        Send(LevelEvents::BeforeStarted);
        EXPECT_EQ(offer().IsShown(), opens) << "level " << level;
        EXPECT_EQ(journal.Take(), Texts({"BeforeStarted", opens ? "HideMiniVideo" : "ScreenClicked"}))
            << "level " << level;
        // Closes the offer so that the next case starts hidden.
        offer().Hide();
    }
}

TEST_F(RageOffer, TheCloseButtonComesAfterThreeSecondsOfGameTime)
{
    OpenOffer();
    EXPECT_FALSE(Button("Card/CloseButton").IsActiveSelf());
    // With the half second from OpenOffer this makes 2.7 seconds, still under three; the next step
    // makes 3.2.
    RunSeconds(2.2f);
    EXPECT_FALSE(Button("Card/CloseButton").IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(Button("Card/CloseButton").IsActiveSelf());
    EXPECT_FALSE(Button("Card/ByteCloseButton").IsActiveSelf()) << "the other layout's button stays hidden";

    journal.Take();
    Tap(CentreOf(Button("Card/CloseButton")));
    EXPECT_FALSE(offer().IsShown());
    EXPECT_EQ(journal.Take(), Texts({"ButtonClicked", "ScreenClicked"}));
    EXPECT_FALSE(model.IsRageMode);
}

TEST_F(RageOffer, AWatchedVideoStartsTheRunInRageAndAFailedOneLeavesTheOfferOpen)
{
    OpenOffer();
    Tap(CentreOf(Button("Card/RageButton")));
    // The video ends unfinished, so the journal holds the press alone and the offer can be tried
    // again.
    host->Finish("dj_mfzs", false);
    RunFrames(2);
    EXPECT_TRUE(offer().IsShown());
    EXPECT_EQ(journal.Take(), Texts({"ButtonClicked"}));

    Tap(CentreOf(Button("Card/RageButton")));
    host->Finish("dj_mfzs", true);
    RunFrames(2);
    EXPECT_FALSE(offer().IsShown());
    // The offer raises its events before it sets the flag; a full meter does it the other way round.
    EXPECT_EQ(journal.Take(),
              Texts({"ButtonClicked", "Flash rage=false", "RageModeEnter rage=false", "ScreenClicked"}));
    EXPECT_TRUE(model.IsRageMode);

    // Where the meter works, it times the offer's rage too.
    Send(LevelEvents::Started);
    RunSeconds(1.1f);
    EXPECT_FALSE(model.IsRageMode);
    EXPECT_EQ(journal.Take(), Texts({"RageModeExit"}));
}

} // namespace

/*
 * Taps the start area and sends level events, then checks which events a tap raises, when the area
 * is shown and when the mini video is on screen. The host's list of ready adverts decides whether
 * a tap leads to the rage offer or straight to the run. The video checks ask the host what it
 * shows, after a couple of frames, instead of looking at the view. Whatever covers the screen, be
 * it a run, the offer or a red packet window, has to keep the video away.
 */
#include "engine/scene/scenes.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "sdk/game_manager.h"
#include "ui/hud/pre_run_test.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

using TapToStart = PreRun;

TEST_F(TapToStart, EachTapRaisesOneStartEventByTheOfferVideo)
{
    struct Case {
        std::vector<std::string> ready;
        int level;
        Texts heard;
    };
    // Ready, the tap asks the offer first; the offer itself starts plain runs at once.
    const Case cases[] = {
        {{"dj_mfzs"}, 3, {"BeforeStarted", "ScreenClicked"}},
        {{"dj_mfzs"}, 4, {"BeforeStarted", "HideMiniVideo"}},
        {{}, 4, {"ScreenClicked"}},
    };
    Start();
    // The cases share one scene, so each sets the adverts and the level again, loads, and empties
    // the journal before it taps.
    for (const Case& c : cases) {
        Ready(c.ready);
        model.Level = c.level;
        LoadLevel();
        journal.Take();
        Tap(CentreOf(View<CanvasView>().GetEntity()));
        EXPECT_EQ(journal.Take(), c.heard) << "level " << c.level;
        // With the video ready at level 4 the tap opens the offer. It is closed here so that the
        // next case starts uncovered, and the second tap is skipped.
        if (View<RagePopupView>().IsShown()) {
            View<RagePopupView>().Hide();
            continue;
        }
        Tap(CentreOf(View<CanvasView>().GetEntity()));
        EXPECT_EQ(journal.Take(), c.heard) << "no count and no guard: the next tap starts again";
    }
}

TEST_F(TapToStart, TheTapAreaStaysFromTheLoadUntilTheRunAndComesBackOnRestart)
{
    Start();
    CanvasView& canvas = View<CanvasView>();
    Send(LevelEvents::Load);
    EXPECT_TRUE(canvas.IsScreenButtonShown());
    Send(LevelEvents::Started);
    EXPECT_FALSE(canvas.IsScreenButtonShown());
    Send(LevelEvents::Restart);
    EXPECT_TRUE(canvas.IsScreenButtonShown());
}

TEST_F(TapToStart, TheMiniVideoShowsOnlyWhenNothingCoversIt)
{
    Start({"dj_mfzs", "mini_video"});
    // Runs two frames before it asks, so that a change of state has reached the host.
    auto shown = [this] {
        RunFrames(2);
        return host->Shown().contains("mini_video");
    };
    Send(LevelEvents::Load);
    EXPECT_FALSE(shown()) << "a load alone does not ask for it";

    Send(Events::ShowMiniVideo);
    EXPECT_TRUE(shown());
    Send(LevelEvents::Started);
    EXPECT_FALSE(shown());
    Send(Events::ShowMiniVideo);
    EXPECT_FALSE(shown()) << "not during a run";

    Send(LevelEvents::Restart);
    EXPECT_TRUE(shown()) << "a restart asks for it again";

    // The rage offer covers it; it stays away while the offer is open.
    model.Level = 4;
    // Level 4 with the offer's video ready is the case in which a tap opens the rage popup.
    Tap(CentreOf(View<CanvasView>().GetEntity()));
    EXPECT_TRUE(View<RagePopupView>().IsShown());
    EXPECT_FALSE(shown());
    Send(Events::ShowMiniVideo);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(GameManager::Instance() != nullptr);
}

TEST_F(TapToStart, ARedPacketWindowKeepsTheMiniVideoAwayUntilItCloses)
{
    using namespace HongbaoStarter;
    // The region's answers and the window resources have to be in place before Start, because the
    // HUD opens the red packets while it starts.
    hostAnswers.configuration["Hongbao"] = "1";
    hostAnswers.parameters["hbsh"] = "1";
    GameScenes::RegisterHongbaoResources();
    Start({"dj_mfzs", "mini_video"});
    RunFrames(2);
    HongbaoUIs& uis = *HongbaoUIs::inst();
    ASSERT_TRUE(uis.isShowing<HongbaoWin>()) << "the HUD starts the red packets when the region has them";

    Send(LevelEvents::Load);
    Send(Events::ShowMiniVideo);
    RunFrames(2);
    EXPECT_FALSE(host->Shown().contains("mini_video"));
    // No further ShowMiniVideo is sent after this, so the video can come back only through the
    // closing of the windows.
    uis.HideAll();
    RunFrames(2);
    EXPECT_TRUE(host->Shown().contains("mini_video")) << "closing the last window asks for it again";
}

} // namespace

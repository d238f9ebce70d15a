/*
 * Tests how a view fades in and out through its canvas group, and how a safe area fits its
 * rectangle to the screen. The fading tests share one panel with a fade of 0.2 s under a canvas,
 * and watch three things together: the panel's own active flag, the group's alpha and whether it
 * is interactable. Turning the canvas off shows what happens when the panel is not active in the
 * hierarchy.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "game/components/hidable_component.h"
#include "game/components/safe_area.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Testing;

namespace {

class Fading : public EngineTest {
protected:
    // The lambda runs at once, so the entity already has its Canvas when the panel and view
    // declared below are added under it.
    Entity& canvas = []() -> Entity& {
        Entity& entity = Entity::Create("Canvas");
        entity.Add<Canvas>();
        return entity;
    }();
    Entity& panel = canvas.AddChild("Panel");
    HidableComponent& view = panel.Add<HidableComponent>(0.2f);
    CanvasGroup& group = view.CanvasGroup();
};

TEST_F(Fading, ShowsAndHidesOverItsTimeOfUnscaledTime)
{
    view.Hide(true);
    EXPECT_FALSE(panel.IsActiveSelf());
    // Slow motion and a stopped clock change nothing.
    Time::SetScale(0);
    RunFrames(1);
    view.Show(false);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_FALSE(group.interactable) << "not while it fades in";
    // No frame has run since the call, so the show takes its first step of alpha by itself.
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    RunSeconds(0.25f);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);

    view.Hide(false);
    EXPECT_FALSE(group.interactable);
    // Halfway through the 0.2 s the panel is still active; it is switched off only when the fade
    // is over, within the next 0.15 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(panel.IsActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(group.alpha, 0);

    // At once: active, opaque and interactable, or gone.
    view.Show(true);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    view.Hide(true);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(Fading, AShowDuringAHideDoesNothingAndTheViewEndsHidden)
{
    RunFrames(1);
    view.Hide(false);
    RunFrames(3);
    // The hide is three frames in and keeps going: the show neither turns it back nor waits for
    // its turn.
    view.Show(false);
    RunSeconds(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(Fading, UnderAnInactiveParentAShowStaysInactiveAndFadesNothing)
{
    view.Hide(true);
    canvas.SetActive(false);
    view.Show(false);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(TakeWarnings(), Texts()) << "no routine was tried";
    // The show left the panel's own flag off, so turning the parent on again does not bring the
    // panel up.
    canvas.SetActive(true);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(Fading, AHideOfAViewThatIsNotActiveInTheHierarchyStopsItsFadeAndChangesNothingElse)
{
    view.Hide(true);
    view.Show(false);
    RunFrames(2);
    // The fade in is two frames old here; this alpha must stay as it is through the hide and after
    // the canvas is back.
    const float alpha = group.alpha;
    canvas.SetActive(false);
    view.Hide(false);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(group.alpha, alpha);
    canvas.SetActive(true);
    RunSeconds(0.3f);
    EXPECT_EQ(group.alpha, alpha) << "the fade was stopped";
    EXPECT_FALSE(group.interactable);
}

TEST_F(Fading, ASafeAreaKeepsClearOfTheNotchAndTheBar)
{
    Device::Get().screenSize = {1080, 2340};
    Device::Get().unsafeMin = {0, 90};
    Device::Get().unsafeMax = {0, 130};
    RunFrames(1);
    Entity& safe = canvas.AddChild("Safe");
    auto& rect = RectOf(safe);
    rect.Stretch();
    safe.Add<SafeArea>();
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 90 / 2340.0f));
    // The top edge is the height less the unsafe part: 2340 - 130 = 2210. No frame runs after the
    // component is added, so it sets its anchors on being added.
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 2210 / 2340.0f));
    const Rect onScreen = rect.ScreenRect();
    EXPECT_NEAR(onScreen.min.y, 90, 0.01f);
    EXPECT_NEAR(onScreen.Max().y, 2210, 0.01f);

    // The authoring tool's window is all safe.
    Device::Get().isAuthoringTool = true;
    Entity& desk = canvas.AddChild("Desk");
    RectOf(desk).Stretch();
    desk.Add<SafeArea>();
    EXPECT_EQ(RectOf(desk).AnchorMin(), Vec2(0, 0));
}

} // namespace

/*
 * Swipes a paged scroll view frame by frame and checks which page it comes to rest on. Swipe feeds
 * the touches, Settle runs frames until the view has stopped moving, and the tests then read the
 * current page, the offset of the strip and the list of reported page changes. Distance decides
 * after a slow swipe, speed after a quick one.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

/// Three pages the width of the screen side by side in a clipped viewport.
class Snapping : public CanvasTest {
protected:
    Snapping()
    {
        RectOf(viewport).Stretch();
        viewport.Add<RectMask>();
        viewport.Add<Image>().SetAlpha(0);
        RectOf(strip).SetAnchors({0, 0}, {0, 1});
        // With anchor and pivot at the left edge, the strip's anchored x is minus the page number
        // times 1080: 0, -1080, -2160.
        RectOf(strip).SetPivot({0, 0.5f});
        auto& row = strip.Add<HorizontalLayoutGroup>();
        (void)row;
        for (int i = 0; i < 3; ++i) {
            Entity& page = AddPanel("Page", &strip);
            RectOf(page).SetSizeDelta({1080, 1920});
            page.Add<Image>().SetColor(Color::Rgb(i == 0 ? 0xE53935 : i == 1 ? 0x43A047 : 0x1E88E5));
        }
        RectOf(strip).SetSizeDelta({3 * 1080, 0});
        view.viewport = &RectOf(viewport);
        view.content = &RectOf(strip);
        view.snapsToPages = true;
        view.PageChanged.AddListener([this](int page) { changes.push_back(page); });
        RunFrames(2);
        // The listener is already attached, yet the tests expect the changes to begin with 1, so
        // going to page 0 must report nothing.
        view.GoToPage(0, true);
    }

    /// A drag across the screen in even steps, one a frame.
    void Swipe(float distance, int frames)
    {
        Press({540, 960});
        for (int i = 1; i <= frames; ++i)
            MoveTo({540 + distance * i / frames, 960});
        InputFeed::TouchUp({540 + distance, 960});
        RunFrames(1);
    }

    bool Settle()
    {
        return RunUntil([this] { return !view.IsSettling(); }, 3);
    }

    // Members are initialised in this order: the strip needs the viewport as its parent, and the
    // constructor body needs all three.
    Entity& viewport = AddPanel("Viewport");
    Entity& strip = AddPanel("Strip", &viewport);
    ScrollView& view = viewport.Add<ScrollView>();
    std::vector<int> changes;
};

TEST_F(Snapping, SettlesOnTheNearestPage)
{
    // 400 of 1080 is less than half a page, so the strip returns. The 700 further down is more
    // than half and moves on.
    Swipe(-400, 60);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 0);
    EXPECT_NEAR(RectOf(strip).AnchoredPosition().x, 0, 0.01f);

    Swipe(-700, 60);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_NEAR(RectOf(strip).AnchoredPosition().x, -1080, 0.01f);
    EXPECT_EQ(changes, (std::vector{1}));
    // What is drawn is the second page, clipped to the viewport.
    EXPECT_EQ(Shoot("snapping-page-2").At({540, 960}), Color::Rgb(0x43A047));
}

TEST_F(Snapping, AFlickTurnsOnePageAndStopsAtTheEnds)
{
    // 150 is far below half a page, but at 50 units a frame, against about 7 to 12 in the slow
    // swipes, it turns the page.
    Swipe(-150, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 1) << "a short quick swipe turns the page";
    // Two swipes with no settling between them: the first reaches the last page and the second has
    // nowhere to go, so 2 is reported once.
    Swipe(-150, 3);
    Swipe(-150, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 2) << "no further than the last";
    Swipe(300, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(changes, (std::vector{1, 2, 1}));
}

TEST_F(Snapping, SettlesOnUnscaledTime)
{
    Time::SetScale(0);
    Swipe(-700, 60);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(view.CurrentPage(), 1);
    view.GoToPage(2);
    EXPECT_TRUE(Settle());
    EXPECT_NEAR(RectOf(strip).AnchoredPosition().x, -2160, 0.01f);
}

} // namespace

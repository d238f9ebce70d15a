/*
 * Builds small panel trees on a 1080 by 1920 canvas and compares the resulting screen rectangles
 * with ones worked out by hand. Coordinates start at the bottom left with y upwards. Anchors,
 * pivots and entity moves show up in a rectangle at once, whereas layout groups and size fitters
 * are run by an explicit rebuild before their results are read. The aspect ratio test also changes
 * the screen, so its expected values are in canvas units times the scale.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

class Layout : public CanvasTest {};

// Compares the corner and the size, each to within 0.01 units, and prints both rectangles on a
// mismatch.
testing::AssertionResult IsRect(Rect actual, Rect expected)
{
    if (glm::distance(actual.min, expected.min) < 0.01f && glm::distance(actual.size, expected.size) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.min.x << ", " << actual.min.y << ") " << actual.size.x
                                       << "×" << actual.size.y << " is not (" << expected.min.x << ", "
                                       << expected.min.y << ") " << expected.size.x << "×" << expected.size.y;
}

TEST_F(Layout, AnchorsPivotsAndStretch)
{
    RectTransform& corner = RectOf(AddPanel("Corner"));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({200, 100});
    corner.SetAnchoredPosition({-20, -30});
    // The anchor is the canvas's top right, (1080, 1920). The offset moves the pivot to (1060,
    // 1890), and as the pivot is the panel's own top right corner, its lower left is (860, 1790).
    EXPECT_TRUE(IsRect(corner.ScreenRect(), {{860, 1790}, {200, 100}}));

    // A child stretched over its parent less margins, and one at the parent's bottom centre.
    RectTransform& filling = RectOf(AddPanel("Filling", &corner.GetEntity()));
    // The first pair is the margin at the left and bottom, the second at the right and top: 200 −
    // 10 − 30 is 160 wide and 100 − 5 − 15 is 80 high.
    filling.Stretch({10, 5}, {30, 15});
    EXPECT_TRUE(IsRect(filling.ScreenRect(), {{870, 1795}, {160, 80}}));
    RectTransform& foot = RectOf(AddPanel("Foot", &corner.GetEntity()));
    foot.SetAnchors({0.5f, 0}, {0.5f, 0});
    foot.SetPivot({0.5f, 0});
    foot.SetSizeDelta({50, 20});
    EXPECT_TRUE(IsRect(foot.ScreenRect(), {{935, 1790}, {50, 20}}));

    // Moving the parent moves the children at once, and so does their world position.
    corner.SetAnchoredPosition({-120, -30});
    EXPECT_TRUE(IsRect(filling.ScreenRect(), {{770, 1795}, {160, 80}}));
    // An entity's position is its pivot, here the middle of the bottom edge, which went from x 960
    // to 860 with the parent.
    EXPECT_TRUE(IsNear(foot.GetEntity().Position(), {860, 1790, 0}));

    // Moving the entity moves its rectangle, and the move stays through the next layouts.
    foot.GetEntity().SetPosition({900, 1800, 0});
    RunFrames(2);
    EXPECT_TRUE(IsNear(foot.GetEntity().Position(), {900, 1800, 0}));
    // The move is stored as an offset from the anchor: (900, 1800) less (860, 1790).
    EXPECT_EQ(foot.AnchoredPosition(), Vec2(40, 10));
    foot.SetAnchoredPosition({0, 0});
    EXPECT_TRUE(IsNear(foot.GetEntity().Position(), {860, 1790, 0}));

    // The entity turns and scales about the pivot.
    foot.GetEntity().SetLocalScale({2, 2, 1});
    // Doubled about a pivot at the bottom centre, the panel grows 50 to each side of x 860 and
    // upwards from y 1790.
    EXPECT_TRUE(IsRect(foot.ScreenRect(), {{810, 1790}, {100, 40}}));
}

TEST_F(Layout, ScalesTheReferenceScreenToEveryAspectRatio)
{
    // The scale is the smaller of width / 1080 and height / 1920, so the canvas keeps at least the
    // reference size and gains room along the other axis. For 1536 by 2048 these are 1.42 and
    // 1.07; dividing by 1.07 gives a canvas of 1440 by 1920.
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    RectTransform& topBar = RectOf(AddPanel("TopBar"));
    topBar.SetAnchors({0, 1}, {1, 1});
    topBar.SetPivot({0.5f, 1});
    // With anchors at both sides the width is relative to the parent's: −80 leaves 40 free at each
    // end, whatever the canvas width.
    topBar.SetSizeDelta({-80, 200});
    topBar.SetAnchoredPosition({0, -40});
    RectTransform& middle = RectOf(AddPanel("Middle"));
    middle.SetSizeDelta({1000, 600});

    for (const auto& [screen, scale, canvasSize] : {Case{{1080, 1920}, 1, {1080, 1920}},
                                                    {{540, 960}, 0.5f, {1080, 1920}},
                                                    {{1080, 2520}, 1, {1080, 2520}},
                                                    {{720, 1680}, 2 / 3.0f, {1080, 2520}},
                                                    {{1440, 1920}, 1, {1440, 1920}},
                                                    {{1536, 2048}, 1536 / 1440.0f, {1440, 1920}}}) {
        SetScreen(screen);
        SCOPED_TRACE(testing::Message() << screen.x << "×" << screen.y);
        EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-5f);
        EXPECT_NEAR(RectOf(root).Size().x, canvasSize.x, 0.01f);
        EXPECT_NEAR(RectOf(root).Size().y, canvasSize.y, 0.01f);
        // Edges stay at the edges and the middle in the middle, whole on the screen.
        EXPECT_TRUE(IsRect(topBar.ScreenRect(),
                           {Vec2(40, canvasSize.y - 240) * scale, Vec2(canvasSize.x - 80, 200) * scale}));
        EXPECT_TRUE(
            IsRect(middle.ScreenRect(), {screen * 0.5f - Vec2(500, 300) * scale, Vec2(1000, 600) * scale}));
    }
}

TEST_F(Layout, GroupsPlaceChildrenAndFittersSizeTheirRectangle)
{
    Entity& row = AddPanel("Row");
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childAlignment = TextAnchor::MiddleCenter;
    auto& fitter = row.Add<ContentSizeFitter>();
    fitter.fitsWidth = fitter.fitsHeight = true;
    for (const float width : {100.0f, 50.0f, 80.0f})
        RectOf(AddPanel("Cell", &row)).SetSizeDelta({width, 40});
    // An inactive child must take neither width nor spacing, or the row would come out wider than
    // 260.
    Entity& hidden = AddPanel("Hidden", &row);
    hidden.SetActive(false);
    // Rebuilding here makes the sizes readable without running a frame.
    CanvasSystem::RebuildLayout(RectOf(row));

    // 100 + 5 + 50 + 5 + 80 and the padding; centred on the screen.
    EXPECT_TRUE(IsRect(RectOf(row).ScreenRect(), {{540 - 130, 960 - 40}, {260, 80}}));
    const auto& cells = row.Children();
    // The row starts at x 410, so its padding puts the first cell at 420. The next follow at 420 +
    // 100 + 5 and 525 + 50 + 5.
    EXPECT_TRUE(IsRect(RectOf(*cells[0]).ScreenRect(), {{420, 940}, {100, 40}}));
    EXPECT_TRUE(IsRect(RectOf(*cells[1]).ScreenRect(), {{525, 940}, {50, 40}}));
    EXPECT_TRUE(IsRect(RectOf(*cells[2]).ScreenRect(), {{580, 940}, {80, 40}}));

    // A toast that grows with its message: a padded row around a label sized to its text.
    Entity& toast = AddPanel("Toast");
    auto& toastRow = toast.Add<HorizontalLayoutGroup>();
    toastRow.padding = {40, 40, 20, 20};
    toastRow.controlsChildWidth = toastRow.controlsChildHeight = true;
    auto& toastFit = toast.Add<ContentSizeFitter>();
    toastFit.fitsWidth = toastFit.fitsHeight = true;
    Text& message = AddPanel("Message", &toast).Add<Text>("广告未加载");
    // Without wrapping, the preferred width grows with the text, and the toast with it.
    message.SetWrap(false);
    CanvasSystem::RebuildLayout(RectOf(toast));
    const Vec2 short_ = RectOf(toast).Size();
    EXPECT_NEAR(short_.x, message.PreferredSize().x + 80, 0.5f);
    message.SetText("请输入正确的兑换码，然后再试一次");
    CanvasSystem::RebuildLayout(RectOf(toast));
    EXPECT_GT(RectOf(toast).Size().x, short_.x + 300);
    EXPECT_NEAR(RectOf(message.GetEntity()).ScreenRect().min.x, RectOf(toast).ScreenRect().min.x + 40, 0.5f);

    // A grid of three columns, row by row from the top left.
    Entity& grid = AddPanel("Grid");
    RectOf(grid).SetSizeDelta({320, 320});
    auto& cellsGroup = grid.Add<GridLayoutGroup>();
    cellsGroup.cellSize = {100, 100};
    cellsGroup.spacing = {10, 10};
    for (int i = 0; i < 5; ++i)
        AddPanel("Tile", &grid);
    CanvasSystem::RebuildLayout(RectOf(grid));
    // The fifth tile is the second in the second row. The grid's top left is (380, 1120), so the
    // tile starts 110 to the right, and its lower edge is two tiles and a gap, 210, down.
    EXPECT_TRUE(IsRect(RectOf(*grid.Children()[4]).ScreenRect(), {{380 + 110, 1120 - 210}, {100, 100}}));
}

} // namespace

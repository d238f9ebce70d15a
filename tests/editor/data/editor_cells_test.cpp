/*
 * Pins down the editor's cell grid without any scene: how rows and visible buttons follow from the
 * steps and snaps, how tools replace a cell's contents, how roads load and save, and when lava
 * changes are announced. The grid gets its buttons and markers through hooks, which the Grid
 * helper fills with counted fake pointers. A leaked or doubly returned marker therefore shows up
 * as a wrong count. Each test builds its own Grid and sets the row count before it touches a cell.
 */
#include "editor/data/editor_cells.h"
#include "game/data/road_saving.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace LevelEditor::Data;
using Game::Constants::ColorType;
using Game::DataTypes::LevelObjectData;
using Game::DataTypes::LevelObjectType;
using Game::DataTypes::RoadData;

namespace {

/// A grid of 9 × 3 cells a row whose buttons and markers are tokens that the test counts: what was
/// handed out and not yet given back, and where each marker was last placed.
struct Grid {
    // The hooks capture this, so a Grid has to stay where it was built and must not be copied.
    Grid() : cells(9, 3, Hooks()) {}

    EditorCellHooks Hooks()
    {
        // Tokens only: the grid stores and hands back the pointers and never looks behind them.
        return {
            .TakeButton =
                [this](const EditorCell&) { return Token<LevelEditor::Components::EditorCellButton>(); },
            .ReleaseButton = [this](LevelEditor::Components::EditorCellButton&) { --buttons; },
            .TakeMarker =
                [this](const EditorCell&) {
                    // Markers are counted here, while buttons are counted inside Token.
                    ++markers;
                    return Token<Engine::Component>();
                },
            .ReleaseMarker = [this](EditorCell&) { --markers; },
            .PlaceMarker =
                [this](const EditorCell& cell) { placed[cell.View] = {cell.GridPosition, cell.Color}; },
        };
    }

    template <class T>
    T* Token()
    {
        if (std::is_same_v<T, LevelEditor::Components::EditorCellButton>)
            ++buttons;
        // Every call takes the next byte of the storage, so buttons and markers get different
        // addresses until 4096 have been handed out. The tests can then tell by comparing pointers
        // whether a marker was kept or replaced.
        return reinterpret_cast<T*>(&storage[next++ % std::size(storage)]);
    }

    // Writes each object as type@x,y,z in the order the grid lists them, so one comparison checks
    // contents and order together.
    std::string Saved() const
    {
        std::string text;
        for (const LevelObjectData& object : cells.Objects()) {
            const auto p = object.GridPosition();
            text += fmt::format("{}@{},{},{} ", static_cast<int>(object.Type()), p.x, p.y, p.z);
        }
        return text;
    }

    int buttons = 0;
    int markers = 0;
    std::map<Engine::Component*, std::pair<glm::ivec3, ColorType>> placed;
    alignas(16) char storage[4096] = {};
    size_t next = 0;
    // Declared last so that it is built after the counters and storage its hooks use, and
    // destroyed before them.
    EditorCells cells;
};

TEST(EditorGrid, RowsLieOnStepsAndTheViewsShowTheButtonsOfTheSnapOrTheLavaPit)
{
    // Steps share their end rows: 5 steps of 4 rows give (5 - 1) * 4 + 1 = 17 and one step gives a
    // single row. No steps give no rows, not a negative number.
    EXPECT_EQ(EditorCells::RowsForSteps(5, 4), 17);
    EXPECT_EQ(EditorCells::RowsForSteps(1, 4), 1);
    EXPECT_EQ(EditorCells::RowsForSteps(0, 4), 0);

    struct Case {
        EditorTool tool;
        float snapX, snapZ;
        std::string rows, columns;
    };
    // A snap of 1 spans four cells, so the stride is the snap times 4: 0.5 shows every second row
    // or column and 0.25 shows every one. The two snaps work independently, as the mob case shows.
    const Case cases[] = {
        {EditorTool::Gem, 1, 1, "0 4 8 12 16 ", "0 4 8 "},
        {EditorTool::Gem, 1, 0.5f, "0 2 4 6 8 10 12 14 16 ", "0 4 8 "},
        {EditorTool::Mob, 0.5f, 0.25f, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ", "0 2 4 6 8 "},
        // The lava pit samples every fourth cell whatever the snaps.
        {EditorTool::Lava, 0.25f, 0.25f, "0 4 8 12 16 ", "0 4 8 "},
    };
    for (const Case& c : cases) {
        std::string rows, columns;
        // Rows are sampled along column 0 and columns along row 0, since both are visible at every
        // snap and cannot hide the result of the other axis.
        for (int z = 0; z < 17; ++z)
            if (EditorCells::IsTopButtonVisible(0, z, c.tool, c.snapX, c.snapZ))
                rows += fmt::format("{} ", z);
        for (int x = 0; x < 9; ++x)
            if (EditorCells::IsTopButtonVisible(x, 0, c.tool, c.snapX, c.snapZ))
                columns += fmt::format("{} ", x);
        EXPECT_EQ(rows, c.rows) << static_cast<int>(c.tool) << " " << c.snapZ;
        EXPECT_EQ(columns, c.columns) << static_cast<int>(c.tool) << " " << c.snapX;
    }

    // The number of visible columns among 0 to 8: strides of 4, 2 and 1 leave 3, 5 and 9.
    EXPECT_EQ(EditorCells::LayoutColumns(1), 3);
    EXPECT_EQ(EditorCells::LayoutColumns(0.5f), 5);
    EXPECT_EQ(EditorCells::LayoutColumns(0.25f), 9);
    // In the front view lava has no button, a mob only one on the ground level, and a gem also has
    // them higher up. Column 3 fails because a snap of 1 leaves columns 0, 4 and 8.
    EXPECT_FALSE(EditorCells::IsFrontButtonVisible(0, 0, EditorTool::Lava, 1));
    EXPECT_TRUE(EditorCells::IsFrontButtonVisible(4, 0, EditorTool::Mob, 1));
    EXPECT_FALSE(EditorCells::IsFrontButtonVisible(4, 1, EditorTool::Mob, 1));
    EXPECT_TRUE(EditorCells::IsFrontButtonVisible(4, 2, EditorTool::Gem, 1));
    EXPECT_FALSE(EditorCells::IsFrontButtonVisible(3, 0, EditorTool::Gem, 1));
}

TEST(EditorGrid, EnumeratesRowsThenColumnsThenLevelsAndTruncatesPositions)
{
    Grid grid;
    grid.cells.SetTotalRows(2);
    // 2 rows of 9 columns and 3 levels make 54 cells, so the last valid index is 53.
    EXPECT_EQ(grid.cells.MaxIndex(), 54);
    // The indices sit on the edges of the order: 1 goes up a level, 3 goes to the next column, 26
    // is the last cell of row 0 and 27 is the first of row 1.
    for (int a : {0, 1, 3, 26, 27, 53}) {
        const glm::ivec3 p = grid.cells.At(a).GridPosition;
        EXPECT_EQ(p, glm::ivec3((a / 3) % 9, a % 3, a / 27)) << a;
    }
    // Fractions are cut off, not rounded: 2.9 gives column 2.
    EXPECT_EQ(&grid.cells.GetCell(Engine::Vec3(2.9f, 1.5f, 1.2f)), &grid.cells.GetCell(2, 1, 1));
    EXPECT_TRUE(grid.cells.Contains({8, 2, 1}));
    // Each of the first four is one past a different edge. The last lies inside but is not a whole
    // position, which Contains refuses although GetCell would truncate it.
    for (Engine::Vec3 outside : {Engine::Vec3(9, 0, 0), {0, 3, 0}, {0, 0, 2}, {-1, 0, 0}, {0.5f, 0, 0}})
        EXPECT_FALSE(grid.cells.Contains(outside));
}

TEST(EditorGrid, ToolsReplaceWhatACellHoldsAndGiveItsMarkerBack)
{
    Grid grid;
    grid.cells.SetTotalRows(5);
    EditorCell& cell = grid.cells.GetCell(4, 0, 2);

    grid.cells.DrawGem(cell);
    // The pointer is kept to tell a marker left in place from one returned and taken anew, which
    // the count alone could not show.
    Engine::Component* gem = cell.View;
    grid.cells.DrawGem(cell);
    EXPECT_EQ(cell.View, gem) << "a gem on a gem changes nothing";
    grid.cells.DrawMob(cell, ColorType::Second);
    EXPECT_EQ(cell.ObjectType, EditorObjectType::Mob);
    EXPECT_EQ(grid.markers, 1) << "the gem's marker went back";
    Engine::Component* mob = cell.View;
    grid.cells.DrawMob(cell, ColorType::Third);
    EXPECT_EQ(cell.View, mob) << "a mob on a mob is recoloured";
    EXPECT_EQ(grid.placed[mob].second, ColorType::Third);
    grid.cells.DrawKey(cell);
    EXPECT_EQ(cell.ObjectType, EditorObjectType::Key);
    grid.cells.DrawLava(cell);
    EXPECT_EQ(cell.ObjectType, EditorObjectType::Lava);
    // Lava is drawn by the mesh and has no marker, so drawing it gives back the key's marker and
    // leaves the cell without one.
    EXPECT_EQ(cell.View, nullptr);
    EXPECT_EQ(grid.markers, 0);
    grid.cells.Erase(cell);
    EXPECT_EQ(cell.ObjectType, EditorObjectType::None);

    // Shortening the road disposes its last rows, markers and buttons.
    grid.cells.DrawGem(grid.cells.GetCell(0, 2, 4));
    // One gem stands in row 4, which is about to be cut off, and one in row 0, which stays. The
    // count of 1 below shows that only the lost row gave its marker back.
    grid.cells.DrawGem(grid.cells.GetCell(0, 2, 0));
    // There is one button for each column of a row and none for the upper levels: 45, not 135.
    EXPECT_EQ(grid.buttons, 5 * 9);
    grid.cells.SetTotalRows(3);
    EXPECT_EQ(grid.buttons, 3 * 9);
    EXPECT_EQ(grid.markers, 1);
    grid.cells.SetTotalRows(0);
    EXPECT_EQ(grid.buttons, 0);
    EXPECT_EQ(grid.markers, 0);
}

TEST(EditorGrid, TheCursorCarriesAMarkerOnlyIntoAnEmptyCellAndKeepsMobsOnTheGround)
{
    Grid grid;
    grid.cells.SetTotalRows(5);
    EditorCell& a = grid.cells.GetCell(0, 0, 0);
    EditorCell& b = grid.cells.GetCell(1, 0, 0);
    EditorCell& c = grid.cells.GetCell(2, 0, 0);
    grid.cells.DrawMob(a, ColorType::Second);
    Engine::Component* mob = a.View;
    grid.cells.DrawGem(c);

    EXPECT_TRUE(grid.cells.Move(a, b));
    EXPECT_EQ(b.View, mob);
    EXPECT_EQ(b.Color, ColorType::Second);
    EXPECT_EQ(a.ObjectType, EditorObjectType::None);
    EXPECT_EQ(a.View, nullptr);
    // The same marker was moved to the new cell; none was taken or returned.
    EXPECT_EQ(grid.placed[mob].first, glm::ivec3(1, 0, 0));
    EXPECT_FALSE(grid.cells.Move(b, c)) << "into a gem";
    EXPECT_FALSE(grid.cells.Move(a, b)) << "from an empty cell";
    // The target is empty, so the refusal comes from the mob's rule about the ground level alone.
    EXPECT_FALSE(grid.cells.Move(b, grid.cells.GetCell(1, 1, 0))) << "a mob in the air";
    EXPECT_TRUE(grid.cells.Move(c, grid.cells.GetCell(2, 2, 0))) << "a gem may go up";
    // One mob and one gem, as before the moves: neither the accepted nor the refused ones changed
    // the count.
    EXPECT_EQ(grid.markers, 2);
}

TEST(EditorGrid, ARoadOpensSavesBackInGridOrderWithItsLavaAndNamesWhatLiesOutside)
{
    RoadData stored(3);
    stored.Steps = 2;
    // The objects are listed out of grid order on purpose. Two steps give 5 rows, so the mob in
    // column 9 and the gem in row 5 each lie just outside.
    stored.Objects() = {{LevelObjectType::Gem, {4, 2, 3}},  {LevelObjectType::MobC, {8, 0, 0}},
                        {LevelObjectType::Lava, {4, 0, 4}}, {LevelObjectType::MobA, {1, 0, 4}},
                        {LevelObjectType::Key, {0, 1, 0}},  {LevelObjectType::MobB, {9, 0, 0}},
                        {LevelObjectType::Gem, {0, 0, 5}}};
    Grid grid;
    grid.cells.SetTotalRows(EditorCells::RowsForSteps(stored.Steps, 4));
    // Objects outside are named by their place in the stored list, counted from 0, and loading
    // goes on with the rest.
    EXPECT_EQ(grid.cells.Load(stored),
              (std::vector<std::string>{"object 5 at (9, 0, 0)", "object 6 at (0, 0, 5)"}));
    // Sorted by row, then column, then level: the key and a mob in row 0, the gem in row 3, a mob
    // and the lava in row 4.
    EXPECT_EQ(grid.Saved(), "4@0,1,0 3@8,0,0 5@4,2,3 1@1,0,4 6@4,0,4 ");
    EXPECT_TRUE(grid.cells.IsLava(4, 4));
    // A row beyond the road answers false instead of failing.
    EXPECT_FALSE(grid.cells.IsLava(4, 40));

    // Saving sets the pit from the cells: drawn lava gets one, erased lava loses it.
    RoadData saved(3);
    Game::DataTypes::SaveRoad(saved, grid.cells.Objects(), Game::Constants::LevelType::Regular, 5);
    EXPECT_TRUE(saved.HasLava);
    EXPECT_EQ(saved.Type(), Game::DataTypes::RoadType::Left);
    grid.cells.Erase(grid.cells.GetCell(4, 0, 4));
    // Saved into the same road again, to show that the flag is also taken back and not only set.
    Game::DataTypes::SaveRoad(saved, grid.cells.Objects(), Game::Constants::LevelType::Regular, 5);
    EXPECT_FALSE(saved.HasLava);
    grid.cells.Clear();
    EXPECT_EQ(grid.Saved(), "");
    EXPECT_EQ(grid.markers, 0);
}

TEST(EditorGrid, EveryChangeOfTheLavaCellsIsAnnouncedOnceAndNoOtherChangeIs)
{
    Grid grid;
    grid.cells.SetTotalRows(9);
    int redraws = 0;
    grid.cells.LavaChanged.AddListener([&] { ++redraws; });
    // Resets the counter before each action, so every expectation counts its own announcements and
    // not the sum.
    const auto count = [&](const std::function<void()>& action) {
        redraws = 0;
        action();
        return redraws;
    };
    EditorCells& cells = grid.cells;
    EXPECT_EQ(count([&] { cells.DrawLava(cells.GetCell(0, 0, 8)); }), 1);
    EXPECT_EQ(count([&] { cells.DrawLava(cells.GetCell(0, 0, 8)); }), 0) << "already lava";
    EXPECT_EQ(count([&] { cells.DrawGem(cells.GetCell(4, 0, 0)); }), 0);
    EXPECT_EQ(count([&] { cells.DrawMob(cells.GetCell(4, 0, 0), ColorType::First); }), 0);
    // Two cells change, one losing lava and one gaining it, yet listeners hear of it once.
    EXPECT_EQ(count([&] { cells.Move(cells.GetCell(0, 0, 8), cells.GetCell(4, 0, 8)); }), 1) << "moved";
    EXPECT_EQ(count([&] { cells.DrawGem(cells.GetCell(4, 0, 8)); }), 1) << "overdrawn";
    EXPECT_EQ(count([&] { cells.DrawLava(cells.GetCell(0, 0, 8)); }), 1);
    EXPECT_EQ(count([&] { cells.DrawLava(cells.GetCell(0, 0, 4)); }), 1);
    // Of the two lava cells only the one in row 8 is cut off; the one in row 4 stays within the 5
    // rows left.
    EXPECT_EQ(count([&] { cells.SetTotalRows(5); }), 1) << "the road shortened past its lava";
    EXPECT_FALSE(cells.IsLava(0, 8));
    // The rows come back empty, so lengthening the road does not change the lava.
    EXPECT_EQ(count([&] { cells.SetTotalRows(9); }), 0);
    // The lava in row 4 is still there to be removed, which makes the first Clear count once and
    // the second not at all.
    EXPECT_EQ(count([&] { cells.Clear(); }), 1);
    EXPECT_EQ(count([&] { cells.Clear(); }), 0);
}

} // namespace

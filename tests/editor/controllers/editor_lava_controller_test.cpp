/*
 * Checks that a road's lava mesh is rebuilt whenever its cells change, and that saving reports a
 * road missing from the level data. The fixture connects a real cell grid and road view to the
 * controller, so a test only edits cells and then reads the mesh. Vertex counts stand in for the
 * shape: each cell is a box of six faces with four vertices each, less the walls between
 * neighbours.
 */
#include "editor/controllers/editor_lava_controller.h"
#include "editor/data/editor_cells.h"
#include "editor/data/editor_events.h"
#include "editor/views/editor_road_view.h"
#include "engine/render/mesh.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/world/lava/lava_view.h"

using namespace LevelEditor;
using namespace LevelEditor::Data;
using LevelEditor::Controllers::EditorLavaController;
using LevelEditor::Views::EditorRoadView;

namespace {

/// One road of 3 steps (9 rows, 9 columns) with its lava controller under a test context.
class EditorLava : public Testing::FrameworkTest {
protected:
    // The order matters: the settings, road view and row count are ready before the context binds
    // them, and the controller comes last because it is given the cells and the road view as it is
    // created.
    EditorLava()
    {
        settings.MaxX = 9;
        settings.MaxY = 3;
        settings.LavaGridStep = 4;
        settings.LavaStepX = 3;
        settings.LavaStepY = 0.4f;
        settings.LavaStepZ = 4;
        settings.SegmentStepZ = 4;
        settings.LavaTemplate = Engine::ObjectTemplate<Game::Views::Gameplay::LavaView>(
            "Lava", [](Engine::Entity& entity) -> Game::Views::Gameplay::LavaView& {
                return entity.Add<Game::Views::Gameplay::LavaView>(
                    {._meshFilter = entity.Add<Engine::MeshRenderer>()});
            });
        Engine::Entity& road = Engine::Entity::Create("Road");
        roadView = &road.Add<EditorRoadView>({._segmentTransform = road.Add<Views::EditorSegmentTransform>(),
                                              ._meshRenderer = road.Add<Engine::MeshRenderer>(),
                                              ._content = road.AddChild("Content")});
        // Three steps of 4 rows share their end rows, so the road has (3 - 1) * 4 + 1 = 9 rows,
        // numbered 0 to 8.
        cells->SetTotalRows(EditorCells::RowsForSteps(3, 4));
        context = &StartContext([this](Testing::TestContext& context) {
            context.BindInstance(settings);
            context.BindInstance(levels);
            context.BindController<EditorLavaController>().AsMultiply();
        });
        // Road 7 is not in the level data yet; the save test relies on that and adds it later.
        lava = &context->Root().CreateController<EditorLavaController>(
            EditorLavaControllerData{.Id = 7, .Cells = cells, .RoadView = roadView});
    }

    size_t Vertices() const { return lava->Mesh()->Vertices().size(); }

    EditorSettings settings;
    Game::DataTypes::LevelsData levels;
    std::shared_ptr<EditorCells> cells = std::make_shared<EditorCells>(9, 3);
    EditorRoadView* roadView = nullptr;
    Testing::TestContext* context = nullptr;
    EditorLavaController* lava = nullptr;
};

TEST_F(EditorLava, ThePitFollowsTheCellsThroughEveryChange)
{
    EXPECT_EQ(Vertices(), 0u);
    // The pit is found as the last child of the road's content, where the controller has put it.
    auto* view = roadView->Content().Children().back()->Get<Game::Views::Gameplay::LavaView>();
    ASSERT_NE(view, nullptr) << "the pit stands in the road's own space";
    EXPECT_EQ(view->Mesh(), lava->Mesh());

    cells->DrawLava(cells->GetCell(0, 0, 4));
    EXPECT_EQ(Vertices(), 24u) << "one cell: floor, cap and four walls";
    // Columns 0 and 4 are one lava grid step apart, so the cells touch. Two boxes have 48
    // vertices, and the two walls that meet take away 2 * 4, leaving 40.
    cells->DrawLava(cells->GetCell(4, 0, 4));
    EXPECT_EQ(Vertices(), 40u) << "two neighbours share a side without walls";
    // From (4, 0, 4) to (4, 0, 8) the cell now touches the other only at a corner. No wall is
    // shared, so both boxes are whole: 2 * 24 = 48.
    cells->Move(cells->GetCell(4, 0, 4), cells->GetCell(4, 0, 8));
    EXPECT_EQ(Vertices(), 48u) << "moved off its neighbour";
    // A gem replaces the lava in its cell, which leaves one box of 24.
    cells->DrawGem(cells->GetCell(4, 0, 8));
    EXPECT_EQ(Vertices(), 24u) << "overdrawn";
    // One step is a single row, row 0, so the lava left in row 4 goes with the rows cut off.
    cells->SetTotalRows(EditorCells::RowsForSteps(1, 4));
    EXPECT_EQ(Vertices(), 0u) << "the road shortened past its lava";
    // The submeshes remain even when the mesh is empty.
    EXPECT_EQ(lava->Mesh()->SubmeshCount(), 3);
}

TEST_F(EditorLava, ASaveWarnsOfARoadThatTheDatabaseDoesNotHold)
{
    context->Root().DispatchEvent(EditorEvents::SaveLevel);
    EXPECT_EQ(TakeWarnings(),
              Testing::Texts{
                  "<color=yellow>Can't export lava mesh, because there is no road with id = \"7\"</color>"});
    // With a road of the same id in the data, the same save passes without a warning. The list was
    // emptied by the first TakeWarnings, so the check sees only the second save.
    levels._roads.push_back(std::make_shared<Game::DataTypes::RoadData>(7));
    levels.Initialize();
    context->Root().DispatchEvent(EditorEvents::SaveLevel);
    EXPECT_TRUE(TakeWarnings().empty());
}

} // namespace

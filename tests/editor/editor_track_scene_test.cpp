/*
 * Runs the editor scene with a real track and checks how levels are laid out, opened, edited,
 * saved and play-tested. The tests send events to the root controller, let frames run, and then
 * read the result from the tree of segment controllers, from the shared Model() and from the level
 * database. Later tests measure screen rectangles, to prove that cells and buttons stay visible,
 * apart and within reach of the pointer. Screen size, window requests, the game's floor material
 * and the levels folder live outside the scene, so tests that change them put them back.
 */
#include "editor/cameras/editor_camera_service.h"
#include "editor/components/editor_buttons.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/controllers/editor_track_controllers.h"
#include "editor/editor_test.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "game/data/environment_settings.h"
#include "game/data/levels_data.h"
#include "game/data/levels_file.h"
#include "game/data/settings_record.h"
#include "host/stand_in.h"
#include "scenes/editor/editor_levels_file.h"
#include "scenes/main/main_scene.h"

#include <fmt/format.h>

using namespace LevelEditor;
using namespace LevelEditor::Controllers;
using namespace LevelEditor::Data;
using Game::Constants::LevelType;
using Game::DataTypes::LevelsData;
using Game::DataTypes::LevelSegmentType;

namespace {

/// The editor scene with its track: the segments are the level controller's children.
class EditorTrackScene : public Testing::EditorTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on an open
    // editor.
    void SetUp() override { ASSERT_TRUE(OpenEditor()); }

    // This is the database the editor itself works on: a level added here can be opened by an
    // event, and a save shows up here.
    LevelsData& Levels() const { return *Context().Container().GetInstance<LevelsData>(); }

    // The track is known by its type alone, so the root's children are searched for it. The method
    // returns a reference and so has no null to give back; it throws instead, which fails the
    // test.
    EditorLevelController& Track() const
    {
        for (const auto& child : Context().RootController()->Children())
            if (auto* track = dynamic_cast<EditorLevelController*>(child.get()))
                return *track;
        throw std::logic_error("no track");
    }

    /// "R" for a road, "P" painter, "W" wall, "C" rotating circle, "O" obstacle, "G" gems circle.
    std::string Segments() const
    {
        std::string text;
        // A circle's letter is picked by the number of its type: 3 gives P, 4 W, 5 O, 6 C and 7 G.
        // The question marks fill 0 to 2, so a type that does not belong here shows up as "?". A
        // child that is neither road nor circle adds nothing.
        for (const auto& child : Track().Children()) {
            if (dynamic_cast<EditorRoadController*>(child.get()))
                text += "R";
            else if (auto* circle = dynamic_cast<EditorCircleController*>(child.get()))
                text += std::string("???PWOCG")[static_cast<size_t>(circle->Data.Type)];
        }
        return text;
    }

    // The index counts the track's children in order, as Segments() does. Casting to a reference
    // throws when the segment is of another type, so a wrong guess fails the test at once.
    template <class T>
    T& Segment(size_t index) const
    {
        return dynamic_cast<T&>(*Track().Children().at(index));
    }

    /// The stored level's segments, as Segments() writes them, with the roads' ids.
    std::string Stored(int number, LevelType type) const
    {
        // Every entry ends in a space, the last one too, so a track of two roads and a painter
        // reads like "R12 P R13 ". Expected strings need that final space.
        std::string text;
        for (const auto& segment : Levels().GetEditorLevelData(number, type)->Segments)
            text += segment.Type() == LevelSegmentType::Road
                        ? fmt::format("R{} ", segment.Value())
                        : std::string("???PWOCG").substr(static_cast<size_t>(segment.Type()), 1) + " ";
        return text;
    }

    void Raise(const Corvix::Essence::CorvixEvent<>& key)
    {
        // Two frames, because some effects come after the event itself, such as the message that a
        // level was saved. Events that carry data are dispatched by the tests directly.
        Context().RootController()->DispatchEvent(key);
        RunFrames(2);
    }
};

TEST_F(EditorTrackScene, StartsOnAnEmptyTrackLaidOutAlongZWithAnAddButtonAtEverySeam)
{
    EXPECT_EQ(Segments(), "RPR");
    // A level that has not been stored yet has the number -1.
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_FALSE(Model().IsSaved);
    // Roads of 6 steps are 4 × 7 long, the circle 12.
    const std::vector<Engine::Vec3> starts = Model().SegmentPositions;
    // Three segments give four positions: the start of each one and then the end of the track. The
    // checks below index up to 3, so a shorter list has to stop the test here.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[1].z, 28);
    EXPECT_EQ(starts[2].z, 40);
    EXPECT_EQ(starts[3].z, 68);
    EXPECT_EQ(Model().PathSize, 68);

    // Inserting before the first segment puts it first; a longer road moves everything after it.
    Context().RootController()->DispatchEvent(EditorEvents::CreateSegment,
                                              EditorCreateSegmentData{0, EditorSegmentType::Circle});
    EXPECT_EQ(Segments(), "PRPR");
    // The first road now stands at index 1. One more step makes it 4 × 8 = 32 long instead of 28,
    // and the whole path 84.
    Segment<EditorRoadController>(1).Plus();
    EXPECT_EQ(Model().PathSize, 12 + 32 + 12 + 28);
    EXPECT_EQ(Model().SegmentPositions.size(), 5u);
}

TEST_F(EditorTrackScene, ARoadsButtonsStandBesideItsGridWithinTheTopViewAtEverySnap)
{
    // They once stood over the right-hand column of cells.
    const EditorRoadController& road = Segment<EditorRoadController>(0);
    const Engine::Rect topView =
        Context().Container().GetInstance<Views::EditorCanvasView>()->TopView().ScreenRect();
    Engine::Entity& buttons = *road.Overlay().GetEntity().Find("Buttons");
    // The three passes cover snaps 1.0, 0.5 and 0.25. The key is pressed at the end of a pass, so
    // the first one sees the starting snap.
    for (int press = 0; press < 3; ++press) {
        RunFrames(2);
        // Counts the cells really compared. Without it the overlap check would also pass if all
        // the cells were hidden.
        int cells = 0;
        for (const auto& child : buttons.Children()) {
            // The profiles open over the grid on purpose, and take the pointer from it while open.
            if (!child->IsActiveInHierarchy())
                continue;
            const Engine::Rect control = Engine::Ui::RectOf(*child).ScreenRect();
            EXPECT_GE(control.min.x, topView.min.x);
            EXPECT_LE(control.Max().x, topView.Max().x) << child->Name() << " at snap " << Model().SnapX;
            // The bottom layer, y = 0, is enough here: it covers the columns and rows that the
            // buttons must keep clear of.
            for (int z = 0; z < road.Cells().MaxZ(); ++z)
                for (int x = 0; x < road.Cells().MaxX(); ++x) {
                    Engine::Entity& cell = road.Cells().GetCell(x, 0, z).Button->GetEntity();
                    if (!cell.IsActiveInHierarchy())
                        continue;
                    ++cells;
                    EXPECT_FALSE(Engine::Ui::RectOf(cell).ScreenRect().Overlaps(control))
                        << child->Name() << " over cell " << x << ", " << z << " at snap " << Model().SnapX;
                }
        }
        EXPECT_GT(cells, 0);
        PressKey(Engine::Key('x'));
    }
}

TEST_F(EditorTrackScene, TheGamesSceneryLeavesTheTracksRoadsAndCirclesAsTheyWere)
{
    // A play-test's scenery paints the game's road material; the editor's track kept the game's path
    // colour after it.
    const auto floor =
        Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>()->FloorMaterial.Load();
    // Taken before the repaint, both as the colour the editor's track has to keep and as the one
    // to put back at the end.
    const Engine::Color before = floor->GetColor("_Color");
    floor->SetColor("_Color", Engine::Color::Rgb(0xFF8800));
    // The floor is the second material of the renderer, for roads as well as for a circle's
    // platform.
    const auto floorOf = [](const Engine::Entity& entity) {
        return entity.Get<Engine::MeshRenderer>()->materials.at(1)->GetColor("_Color");
    };
    // The track was built before the repaint, so it keeps the old colour only if its floor does
    // not share the game's material.
    EXPECT_EQ(floorOf(Segment<EditorRoadController>(0).View().GetEntity()), before);
    EXPECT_EQ(floorOf(*Segment<EditorCircleController>(1).View().GetEntity().Find("Platform")), before);
    floor->SetColor("_Color", before);
}

TEST_F(EditorTrackScene, ANewLevelIsSavedOnceAsANewLevelWithItsRoadsAndCirclesInTrackOrder)
{
    // Level numbers count from 0, so the present total is the number the next new level gets.
    const int before = Levels().GetTotalLevels(LevelType::Regular);
    // Empties the messages, so that the one looked for below must come from this save.
    TakeInfos();
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Model().LevelNumber, before);
    EXPECT_TRUE(Model().IsSaved);
    // The ids are read after the save and then compared with the stored text, which proves that
    // controllers and database agree on them.
    const int firstRoad = Segment<EditorRoadController>(0).Data.Value;
    const int secondRoad = Segment<EditorRoadController>(2).Data.Value;
    EXPECT_EQ(Stored(before, LevelType::Regular), fmt::format("R{} P R{} ", firstRoad, secondRoad));
    EXPECT_NE(firstRoad, secondRoad);
    const Testing::Texts infos = TakeInfos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "<color=yellow>Level successfully saved.</color>"),
              infos.end())
        << "a frame after the save";

    // One step to the right turns the painter into a wall, so P becomes W in the stored text while
    // both road ids stay the same.
    Segment<EditorCircleController>(1).SwitchRight();
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Levels().GetTotalLevels(LevelType::Regular), before + 1) << "the second save rewrites";
    EXPECT_EQ(Stored(before, LevelType::Regular), fmt::format("R{} W R{} ", firstRoad, secondRoad));
}

TEST_F(EditorTrackScene, ALevelOpensWithoutItsForkAndTheLevelKeysGoRound)
{
    // The level goes straight into the database, because its fork is something the editor does not
    // keep on a track.
    auto level = Levels().CreateNewLevel(LevelType::GemRush);
    level->Segments = {{LevelSegmentType::Road, Levels()._roads.front()->Id()},
                       {LevelSegmentType::Fork, 0},
                       {LevelSegmentType::Obstacle, 2}};
    // The new level is the last of its type, so its number is one less than the total.
    const int last = Levels().GetTotalLevels(LevelType::GemRush) - 1;
    Context().RootController()->DispatchEvent(EditorEvents::LoadLevel,
                                              EditorLevelData{last, LevelType::GemRush});
    RunFrames(1);
    EXPECT_EQ(Segments(), "RO");
    EXPECT_EQ(Model().LevelType, LevelType::GemRush);
    const auto& circle = Segment<EditorCircleController>(1);
    // The obstacle's stored value, 2, decides which shape is shown: flag 4 + 2 = 6.
    EXPECT_TRUE(circle.View().Shown().at(4 + 2)) << "obstacle variant 2";
    Raise(EditorEvents::SaveLevel);
    // The save writes what is on the track, so the fork is now gone from the stored level as well.
    EXPECT_EQ(Stored(last, LevelType::GemRush), fmt::format("R{} O ", Levels()._roads.front()->Id()));

    PressKey(Engine::Key(']'));
    EXPECT_EQ(Model().LevelNumber, 0) << "] on the last opens the first";
    PressKey(Engine::Key('['));
    EXPECT_EQ(Model().LevelNumber, last) << "[ on the first opens the last";

    // A type without levels: the keys leave the track alone.
    std::erase_if(Levels()._levels, [](const auto& level) { return level->Type == LevelType::Creative; });
    // The levels were removed directly from the list, so the database is initialized again before
    // the editor works with it.
    Levels().Initialize();
    Context().RootController()->DispatchEvent(EditorEvents::NewLevel);
    // Set after the new level is made, so the keys meet an unsaved track whose type has no levels
    // to turn to.
    Model().LevelType = LevelType::Creative;
    const std::string track = Segments();
    PressKey(Engine::Key(']'));
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_EQ(Segments(), track);
}

TEST_F(EditorTrackScene, ARoadKeepsItsPitAndItsLavaFlagWithItsCells)
{
    auto& road = Segment<EditorRoadController>(0);
    // The lava is the road's first child; the cast throws if another controller ever takes that
    // place.
    auto& lava = dynamic_cast<EditorLavaController&>(*road.Children().at(0));
    Model().ActiveTool = EditorTool::Lava;
    // This cell cannot hold lava, so the press has to leave it empty. The next press, at column 4
    // and row 8, is accepted.
    road.PressCell({3, 0, 4});
    EXPECT_EQ(road.Cells().GetCell(3, 0, 4).ObjectType, EditorObjectType::None) << "not a cell the pit draws";
    road.PressCell({4, 0, 8});
    // One lava cell gives the pit a mesh of 24 vertices; the count of 0 further down shows that
    // the pit has gone with its cell.
    EXPECT_EQ(lava.Mesh()->Vertices().size(), 24u);
    Raise(EditorEvents::SaveLevel);
    // The same record is read again after the second save, so that save must update it in place.
    const auto& record = Levels().GetRoadData(road.Data.Value);
    EXPECT_TRUE(record->HasLava);

    // Shortened past its lava, the road loses the cell, the pit and, saved, its flag.
    for (int i = 0; i < 6; ++i)
        road.Minus();
    // Six presses on a road of 6 steps: the first four bring it down to 2, and the last two change
    // nothing.
    EXPECT_EQ(road.TotalSteps(), 2) << "no shorter than MinSegmentRows";
    EXPECT_EQ(lava.Mesh()->Vertices().size(), 0u);
    Raise(EditorEvents::SaveLevel);
    EXPECT_FALSE(record->HasLava);
    EXPECT_EQ(record->Steps, 2);
}

TEST_F(EditorTrackScene, SavingAnOpenedLevelUnderAnotherListCopiesItsRoadsAndLeavesItAlone)
{
    Context().RootController()->DispatchEvent(EditorEvents::LoadLevel,
                                              EditorLevelData{0, LevelType::Regular});
    RunFrames(1);
    const std::string before = Stored(0, LevelType::Regular);
    const int gemRush = Levels().GetTotalLevels(LevelType::GemRush);
    // Changing the type alone leaves the regular level open; the save then has to add a level to
    // the other list instead of rewriting this one.
    Model().LevelType = LevelType::GemRush;
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Stored(0, LevelType::Regular), before);
    EXPECT_EQ(Model().LevelNumber, gemRush);
    const std::string copy = Stored(gemRush, LevelType::GemRush);
    EXPECT_NE(copy, before) << "new road ids";
    // As many roads as before, so the two texts differ in the ids and not in the number of roads.
    EXPECT_EQ(std::count(copy.begin(), copy.end(), 'R'), std::count(before.begin(), before.end(), 'R'));
}

TEST_F(EditorTrackScene, OnlyASaveConfirmedInThePopupWritesTheDatabaseFile)
{
    const std::string path = dataFolder / "levels.json";
    // Names the folder the levels file goes to. The setting belongs to the class and would outlast
    // this test, so it is emptied again below.
    EditorLevelsFileController::KeepFileIn(dataFolder.Path());
    Raise(EditorEvents::SaveLevel);
    EXPECT_FALSE(Engine::Files::Exists(path)) << "a save of its own, as a play-test makes, stays in memory";

    // An empty function makes this a plain save with nothing to run afterwards.
    Context().DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>());
    RunFrames(1);
    Click("Popups/SaveLevelPopup/Card/Ok");
    RunFrames(2);
    // Reset before the first assertion that can end the test, so that a failure does not leave the
    // folder set for others.
    EditorLevelsFileController::KeepFileIn({});
    ASSERT_TRUE(Engine::Files::Exists(path));
    EXPECT_EQ(Engine::Files::Read(path), Game::LevelsFileText(Levels()));
}

TEST_F(EditorTrackScene, EveryShippedLevelOpensAndSavesBackUnchanged)
{
    // The comparison at the end is on the whole text, so the order, ids and number format of the
    // file must all survive. A shipped level with a fork would fail it, since opening drops the
    // fork.
    const std::string shipped = Engine::Files::Read(Testing::AssetsFolder() + "/levels.json");
    for (const LevelType type : {LevelType::Regular, LevelType::GemRush, LevelType::Creative})
        for (int number = 0; number < Levels().GetTotalLevels(type); ++number) {
            Context().RootController()->DispatchEvent(EditorEvents::LoadLevel, EditorLevelData{number, type});
            RunFrames(1);
            // Stops at the first level that does not open; otherwise the save would write back the
            // level opened before it.
            ASSERT_EQ(Model().LevelNumber, number);
            Raise(EditorEvents::SaveLevel);
        }
    // The last save as a designer makes it, into the file.
    EditorLevelsFileController::KeepFileIn(dataFolder.Path());
    // The last level of the loop is still open. Saving it through the popup writes the file, which
    // holds all the levels saved in memory before.
    Context().DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>());
    RunFrames(1);
    Click("Popups/SaveLevelPopup/Card/Ok");
    RunFrames(2);
    EditorLevelsFileController::KeepFileIn({});
    EXPECT_EQ(Engine::Files::Read(dataFolder / "levels.json"), shipped);
}

TEST_F(EditorTrackScene, APlayTestAsksForAPortraitWindowAsTallAsTheEditorsAndStoppingGivesItBack)
{
    Engine::Device& device = Engine::Device::Get();
    const Engine::Vec2 editorSize = device.screenSize;
    // A zero size means that nothing is requested. Clearing it before each step lets the next
    // check see that step's request alone.
    Engine::Window::RequestSize({});
    // What the play-test tells once it has saved the level and hidden the views.
    Raise(EditorEvents::SimulationStarted);
    // The height stays and the width is 9/16 of it, rounded: a height of 1080 gives 607.5 and so
    // 608.
    EXPECT_EQ(Engine::Window::RequestedSize(), Engine::Vec2(std::round(editorSize.y * 9 / 16), editorSize.y));

    // The window has taken the game's size; a second start changes nothing.
    device.screenSize = Engine::Window::RequestedSize();
    Engine::Window::RequestSize({});
    // Were the size noted again at this second start, the game's size would replace the editor's,
    // and the stop below would ask for the wrong one.
    Raise(EditorEvents::SimulationStarted);
    EXPECT_EQ(Engine::Window::RequestedSize(), Engine::Vec2());

    Raise(EditorEvents::StopSimulation);
    EXPECT_EQ(Engine::Window::RequestedSize(), editorSize) << "the editor's own size, not the game's";
    // The device is shared by the whole run, so its size goes back to the editor's before the last
    // stop and for whatever runs next.
    device.screenSize = editorSize;
    Engine::Window::RequestSize({});
    Raise(EditorEvents::StopSimulation);
    EXPECT_EQ(Engine::Window::RequestedSize(), Engine::Vec2()) << "a stop with no play-test";
}

TEST_F(EditorTrackScene, APlayTestLeavesTheEditorLookingAsItDidBefore)
{
    EditorSimulationController* simulation = nullptr;
    for (const auto& child : Context().RootController()->Children())
        if (auto* found = dynamic_cast<EditorSimulationController*>(child.get()))
            simulation = found;
    ASSERT_NE(simulation, nullptr);
    // A copy, because Get() gives the live settings, which the play-test and this test go on to
    // change.
    const Engine::RenderSettings before = Engine::RenderSettings::Get();
    const auto floorColor = [this] {
        const auto* renderer =
            Segment<EditorRoadController>(0).View().GetEntity().Get<Engine::MeshRenderer>();
        return renderer->materials.at(1)->GetColor("_Color");
    };
    const Engine::Color floor = floorColor();

    Host::InstallStandIn(Testing::AssetsFolder() + "/hosts/default.json");
    // The play-test loads the game by its scene name, so the name must be registered before the
    // start.
    Engine::Scenes::Register(EditorSimulationController::GameSceneName, GameScenes::BuildMainScene);
    Model().IsSaved = true;
    Raise(EditorEvents::SaveLevel);
    Raise(EditorEvents::StartSimulation);
    // Loading takes no fixed number of frames, so the test waits for the game to report itself
    // loaded.
    ASSERT_TRUE(RunUntil([&] { return simulation->IsGameLoaded(); }));
    RunFrames(10);
    // The game has painted its own sky; a later level's presets would paint the fog and the road too.
    ASSERT_NE(Engine::RenderSettings::Get().sky, before.sky);
    Engine::RenderSettings::Get().fogColor = Engine::Color::Rgb(0xFFB070);
    const auto gameFloor =
        Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>()->FloorMaterial.Load();
    // Copies the whole material by value, so that all of it can be put back after the last check.
    const Engine::Material gameFloorBefore = *gameFloor;
    gameFloor->SetColor("_Color", Engine::Color::Rgb(0xFF9040));

    Raise(EditorEvents::StopSimulation);
    ASSERT_TRUE(RunUntil([&] { return !simulation->IsGameLoaded(); }));
    const Engine::RenderSettings& after = Engine::RenderSettings::Get();
    EXPECT_EQ(after.sky, before.sky);
    EXPECT_EQ(after.fogColor, before.fogColor);
    EXPECT_EQ(after.ambientSky, before.ambientSky);
    EXPECT_EQ(after.areShadowsOn, before.areShadowsOn);
    EXPECT_EQ(floorColor(), floor) << "the editor's road keeps its own paint";
    *gameFloor = gameFloorBefore;
}

namespace {

// Whether one rectangle lies within another, touching edges included. The slack allows for
// rounding in the layout: against an outer edge at 100, an inner one at 99.6 still counts as
// inside and one at 99.4 does not.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
{
    constexpr float Slack = 0.5f;
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.Max().x <= outer.Max().x + Slack && inner.Max().y <= outer.Max().y + Slack;
}

} // namespace

TEST_F(EditorTrackScene, TheTopViewShowsARoadsWholeWidthWithItsButtonsBesideTheGrid)
{
    auto& cameras = *Context().Container().GetInstance<Services::EditorCameraService>();
    const Engine::Rect top = cameras.ViewRect(EditorCameraType::Top);
    EditorRoadController& road = Segment<EditorRoadController>(0);
    // Writing to the model tells nobody, so the event is raised by hand to have the cells laid out
    // for the finest snap, the one with the most columns.
    Model().SnapX = Model().SnapZ = 0.25f;
    Raise(EditorEvents::SnapSettingsChanged);
    // Every one of the nine columns of the first row, and the road's buttons, in view and apart.
    float gridRight = 0;
    for (int x = 0; x < 9; ++x) {
        const Engine::Rect cell =
            Engine::Ui::RectOf(road.Cells().GetCell(x, 0, 0).Button->GetEntity()).ScreenRect();
        EXPECT_TRUE(Inside(cell, top)) << "column " << x;
        EXPECT_GT(cell.size.x, 16) << "a cell big enough to hit";
        gridRight = std::max(gridRight, cell.Max().x);
    }
    // Compared with the right edge of the furthest column found in the loop. The check below it
    // divides the view's height in pixels by the canvas scale, which gives the length of track in
    // view: at least 20 units.
    const Engine::Rect side = road.Overlay().SideButtons().ScreenRect();
    EXPECT_TRUE(Inside(side, top));
    EXPECT_GT(side.min.x, gridRight) << "beside the grid, not over it";
    // At least five steps of the road's length.
    EXPECT_GE(top.size.y / cameras.GetCanvasScaleForCamera(EditorCameraType::Top), 5 * 4.0f);
}

TEST_F(EditorTrackScene, ALongRoadsButtonsStayInReachWhereverTheTopViewLooksAtIt)
{
    auto& cameras = *Context().Container().GetInstance<Services::EditorCameraService>();
    const Engine::Rect top = cameras.ViewRect(EditorCameraType::Top);
    EditorRoadController& road = Segment<EditorRoadController>(0);
    // Feeds raw pointer input at a point, so a button that has moved away is missed as it would be
    // by hand. Touch down and up fall in different frames, and two more let the layout follow.
    const auto press = [this](Engine::Vec2 point) {
        Engine::InputFeed::MouseMove(point);
        Engine::InputFeed::TouchDown(point);
        RunFrames(1);
        Engine::InputFeed::TouchUp(point);
        RunFrames(2);
    };
    // Measures the button anew at each call, since the buttons move with the view and with the
    // road's length.
    const auto button = [&road](const char* name) {
        return Engine::Ui::RectOf(*road.Overlay().SideButtons().GetEntity().Find(name)).ScreenRect();
    };
    // Pressing the same spot again and again: each step more keeps the button under the pointer.
    const Engine::Vec2 plus = button("Plus").Center();
    while (road.TotalSteps() < 30) {
        const int steps = road.TotalSteps();
        press(plus);
        // An assertion and not an expectation: a press that missed would leave the number of steps
        // as it is, and the loop would never end.
        ASSERT_EQ(road.TotalSteps(), steps + 1);
    }
    // From the road's start to its end, as it gets shorter with each press.
    int steps = road.TotalSteps();
    for (const float share : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        // A share of the road's present length. The five presses take it from 30 steps to 25, so
        // the last stop is the end of the road as it is by then.
        const float z = share * road.View().Size();
        cameras.SetCameraPositionZ(z, EditorCameraType::Top);
        RunFrames(2);
        const Engine::Rect minus = button("Minus");
        EXPECT_TRUE(Inside(minus, top)) << "top view at " << z;
        press(minus.Center());
        EXPECT_EQ(road.TotalSteps(), --steps) << "top view at " << z;
    }
}

TEST_F(EditorTrackScene, TheNavigatorShowsTheWholeTrackAtAnyLength)
{
    auto& cameras = *Context().Container().GetInstance<Services::EditorCameraService>();
    const Engine::Rect navigator = cameras.ViewRect(EditorCameraType::Navigator);
    EditorRoadController& road = Segment<EditorRoadController>(0);
    // With 6 steps in the first road the path is 68 long; with 30 it is 124 + 12 + 28 = 164, and
    // both have to fit.
    for (const int steps : {6, 30}) {
        while (road.TotalSteps() < steps)
            road.Plus();
        RunFrames(2);
        const float start = cameras.WorldToCanvasPosition(EditorCameraType::Navigator, {0, 0, 0}).y;
        const float end =
            cameras.WorldToCanvasPosition(EditorCameraType::Navigator, {0, 0, Model().PathSize}).y;
        EXPECT_GT(start, navigator.min.y) << Model().PathSize;
        EXPECT_LT(end, navigator.Max().y) << Model().PathSize;
        // Fitting in is not enough, as a tiny track would fit too: it must also take up more than
        // three quarters of the height.
        EXPECT_GT(end - start, navigator.size.y * 0.75f)
            << "the track fills the navigator, " << Model().PathSize;
    }
    // The frame is as long as the stretch the top view shows.
    const float seen = cameras.ViewRect(EditorCameraType::Top).size.y /
                       cameras.GetCanvasScaleForCamera(EditorCameraType::Top);
    const float frame = Engine::Ui::RectOf(Find("Interface/Views/Navigator/Frame")).ScreenRect().size.y;
    // The length seen from the top, in track units, times the navigator's scale gives the frame's
    // height in pixels; one pixel is allowed for rounding.
    EXPECT_NEAR(frame, seen * cameras.GetCanvasScaleForCamera(EditorCameraType::Navigator), 1);
}
} // namespace

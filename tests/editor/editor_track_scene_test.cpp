#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/editor_test.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_road_view.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/render/mesh.h"
#include "engine/window/window.h"
#include "game/data/levels_data.h"
#include "game/data/levels_file.h"
#include "scenes/editor/editor_levels_file.h"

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
    void SetUp() override { ASSERT_TRUE(OpenEditor()); }

    LevelsData& Levels() const { return *Context().Container().GetInstance<LevelsData>(); }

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
        for (const auto& child : Track().Children()) {
            if (dynamic_cast<EditorRoadController*>(child.get()))
                text += "R";
            else if (auto* circle = dynamic_cast<EditorCircleController*>(child.get()))
                text += std::string("???PWOCG")[static_cast<size_t>(circle->Data.Type)];
        }
        return text;
    }

    template <class T>
    T& Segment(size_t index) const
    {
        return dynamic_cast<T&>(*Track().Children().at(index));
    }

    /// The stored level's segments, as Segments() writes them, with the roads' ids.
    std::string Stored(int number, LevelType type) const
    {
        std::string text;
        for (const auto& segment : Levels().GetEditorLevelData(number, type)->Segments)
            text += segment.Type() == LevelSegmentType::Road
                        ? fmt::format("R{} ", segment.Value())
                        : std::string("???PWOCG").substr(static_cast<size_t>(segment.Type()), 1) + " ";
        return text;
    }

    void Raise(const Corvix::Essence::CorvixEvent<>& key)
    {
        Context().RootController()->DispatchEvent(key);
        RunFrames(2);
    }
};

TEST_F(EditorTrackScene, StartsOnAnEmptyTrackLaidOutAlongZWithAnAddButtonAtEverySeam)
{
    EXPECT_EQ(Segments(), "RPR");
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_FALSE(Model().IsSaved);
    // Roads of 6 steps are 4 × 7 long, the circle 12.
    const std::vector<Engine::Vec3> starts = Model().SegmentPositions;
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[1].z, 28);
    EXPECT_EQ(starts[2].z, 40);
    EXPECT_EQ(starts[3].z, 68);
    EXPECT_EQ(Model().PathSize, 68);

    // Inserting before the first segment puts it first; a longer road moves everything after it.
    Context().RootController()->DispatchEvent(EditorEvents::CreateSegment,
                                              EditorCreateSegmentData{0, EditorSegmentType::Circle});
    EXPECT_EQ(Segments(), "PRPR");
    Segment<EditorRoadController>(1).Plus();
    EXPECT_EQ(Model().PathSize, 12 + 32 + 12 + 28);
    EXPECT_EQ(Model().SegmentPositions.size(), 5u);
}

TEST_F(EditorTrackScene, ANewLevelIsSavedOnceAsANewLevelWithItsRoadsAndCirclesInTrackOrder)
{
    const int before = Levels().GetTotalLevels(LevelType::Regular);
    TakeInfos();
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Model().LevelNumber, before);
    EXPECT_TRUE(Model().IsSaved);
    const int firstRoad = Segment<EditorRoadController>(0).Data.Value;
    const int secondRoad = Segment<EditorRoadController>(2).Data.Value;
    EXPECT_EQ(Stored(before, LevelType::Regular), fmt::format("R{} P R{} ", firstRoad, secondRoad));
    EXPECT_NE(firstRoad, secondRoad);
    const Testing::Texts infos = TakeInfos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "<color=yellow>Level successfully saved.</color>"),
              infos.end())
        << "a frame after the save";

    Segment<EditorCircleController>(1).SwitchRight();
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Levels().GetTotalLevels(LevelType::Regular), before + 1) << "the second save rewrites";
    EXPECT_EQ(Stored(before, LevelType::Regular), fmt::format("R{} W R{} ", firstRoad, secondRoad));
}

TEST_F(EditorTrackScene, ALevelOpensWithoutItsForkAndTheLevelKeysGoRound)
{
    auto level = Levels().CreateNewLevel(LevelType::GemRush);
    level->Segments = {{LevelSegmentType::Road, Levels()._roads.front()->Id()},
                       {LevelSegmentType::Fork, 0},
                       {LevelSegmentType::Obstacle, 2}};
    const int last = Levels().GetTotalLevels(LevelType::GemRush) - 1;
    Context().RootController()->DispatchEvent(EditorEvents::LoadLevel,
                                              EditorLevelData{last, LevelType::GemRush});
    RunFrames(1);
    EXPECT_EQ(Segments(), "RO");
    EXPECT_EQ(Model().LevelType, LevelType::GemRush);
    const auto& circle = Segment<EditorCircleController>(1);
    EXPECT_TRUE(circle.View().Shown().at(4 + 2)) << "obstacle variant 2";
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Stored(last, LevelType::GemRush), fmt::format("R{} O ", Levels()._roads.front()->Id()));

    PressKey(Engine::Key(']'));
    EXPECT_EQ(Model().LevelNumber, 0) << "] on the last opens the first";
    PressKey(Engine::Key('['));
    EXPECT_EQ(Model().LevelNumber, last) << "[ on the first opens the last";

    // A type without levels: the keys leave the track alone.
    std::erase_if(Levels()._levels, [](const auto& level) { return level->Type == LevelType::Creative; });
    Levels().Initialize();
    Context().RootController()->DispatchEvent(EditorEvents::NewLevel);
    Model().LevelType = LevelType::Creative;
    const std::string track = Segments();
    PressKey(Engine::Key(']'));
    EXPECT_EQ(Model().LevelNumber, -1);
    EXPECT_EQ(Segments(), track);
}

TEST_F(EditorTrackScene, ARoadKeepsItsPitAndItsLavaFlagWithItsCells)
{
    auto& road = Segment<EditorRoadController>(0);
    auto& lava = dynamic_cast<EditorLavaController&>(*road.Children().at(0));
    Model().ActiveTool = EditorTool::Lava;
    road.PressCell({3, 0, 4});
    EXPECT_EQ(road.Cells().GetCell(3, 0, 4).ObjectType, EditorObjectType::None) << "not a cell the pit draws";
    road.PressCell({4, 0, 8});
    EXPECT_EQ(lava.Mesh()->Vertices().size(), 24u);
    Raise(EditorEvents::SaveLevel);
    const auto& record = Levels().GetRoadData(road.Data.Value);
    EXPECT_TRUE(record->HasLava);

    // Shortened past its lava, the road loses the cell, the pit and, saved, its flag.
    for (int i = 0; i < 6; ++i)
        road.Minus();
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
    Model().LevelType = LevelType::GemRush;
    Raise(EditorEvents::SaveLevel);
    EXPECT_EQ(Stored(0, LevelType::Regular), before);
    EXPECT_EQ(Model().LevelNumber, gemRush);
    const std::string copy = Stored(gemRush, LevelType::GemRush);
    EXPECT_NE(copy, before) << "new road ids";
    EXPECT_EQ(std::count(copy.begin(), copy.end(), 'R'), std::count(before.begin(), before.end(), 'R'));
}

TEST_F(EditorTrackScene, OnlyASaveConfirmedInThePopupWritesTheDatabaseFile)
{
    const std::string path = dataFolder / "levels.json";
    EditorLevelsFileController::KeepFileIn(dataFolder.Path());
    Raise(EditorEvents::SaveLevel);
    EXPECT_FALSE(Engine::Files::Exists(path)) << "a save of its own, as a play-test makes, stays in memory";

    Context().DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>());
    RunFrames(1);
    Click("Popups/SaveLevelPopup/Card/Ok");
    RunFrames(2);
    EditorLevelsFileController::KeepFileIn({});
    ASSERT_TRUE(Engine::Files::Exists(path));
    EXPECT_EQ(Engine::Files::Read(path), Game::LevelsFileText(Levels()));
}

TEST_F(EditorTrackScene, EveryShippedLevelOpensAndSavesBackUnchanged)
{
    const std::string shipped = Engine::Files::Read(Testing::AssetsFolder() + "/levels.json");
    for (const LevelType type : {LevelType::Regular, LevelType::GemRush, LevelType::Creative})
        for (int number = 0; number < Levels().GetTotalLevels(type); ++number) {
            Context().RootController()->DispatchEvent(EditorEvents::LoadLevel, EditorLevelData{number, type});
            RunFrames(1);
            ASSERT_EQ(Model().LevelNumber, number);
            Raise(EditorEvents::SaveLevel);
        }
    // The last save as a designer makes it, into the file.
    EditorLevelsFileController::KeepFileIn(dataFolder.Path());
    Context().DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>());
    RunFrames(1);
    Click("Popups/SaveLevelPopup/Card/Ok");
    RunFrames(2);
    EditorLevelsFileController::KeepFileIn({});
    EXPECT_EQ(Engine::Files::Read(dataFolder / "levels.json"), shipped);
}

} // namespace

/*
 * Pins down the editor's plain data: the snap cycle, the state a new model starts in, the order of
 * the event keys, the stored last-opened level and the project's editor settings. The first three
 * tests need no engine. The last two run on the engine fixture, since they go through preferences
 * and loaded settings. The preferences test expects no stored level at its start, so a value left
 * by another test would break it.
 */
#include "editor/data/editor_events.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "engine/storage/preferences.h"
#include "game/data/color_settings.h"
#include "support/engine_test.h"

using namespace LevelEditor::Data;
using namespace Testing;
using Game::Constants::LevelType;

namespace {

using EditorData = EngineTest;

TEST(EditorSnapSteps, CycleFullHalfQuarterAndAnythingElseBackToFull)
{
    struct Case {
        float value, next;
    };
    // The steps 1, 0.5 and 0.25 are exact in binary, so plain equality is enough. A value off the
    // cycle, such as 0.3, restarts at 1.
    for (auto [value, next] : {Case{1, 0.5f}, {0.5f, 0.25f}, {0.25f, 1}, {0.3f, 1}, {0, 1}, {2, 1}})
        EXPECT_EQ(EditorSnap::GetNextValue(value), next) << value;
}

TEST(EditorModelState, StartsOnANewLevelWithFullSnapsTheCursorAndTheFirstColour)
{
    const EditorModel model;
    // Stored levels count from 0, so -1 cannot clash with a real level's number.
    EXPECT_EQ(model.LevelNumber, -1);
    EXPECT_FALSE(model.IsSaved);
    EXPECT_FALSE(model.IsSimulationMode);
    EXPECT_EQ(model.SnapX, 1);
    EXPECT_EQ(model.SnapZ, 1);
    EXPECT_EQ(model.ActiveTool, EditorTool::Cursor);
    EXPECT_EQ(model.ActiveColor, Game::Constants::ColorType::First);
    EXPECT_EQ(model.LevelType, LevelType::Regular);
    EXPECT_TRUE(model.SegmentPositions.empty());
}

TEST(EditorEventTable, HasTwentyOneKeysInTableOrderNoneCrossingContexts)
{
    const std::vector<const Corvix::Essence::CorvixEventBase*> keys = {
        &EditorEvents::StartSimulation,     &EditorEvents::SimulationStarted,
        &EditorEvents::StopSimulation,      &EditorEvents::NewLevelDialog,
        &EditorEvents::OpenLevelDialog,     &EditorEvents::SaveLevelDialog,
        &EditorEvents::ClearLevel,          &EditorEvents::NewLevel,
        &EditorEvents::SaveLevel,           &EditorEvents::LoadLevel,
        &EditorEvents::LevelLoaded,         &EditorEvents::LevelSaved,
        &EditorEvents::CreateSegmentDialog, &EditorEvents::CreateSegment,
        &EditorEvents::SegmentCreated,      &EditorEvents::SegmentRemoved,
        &EditorEvents::SegmentChanged,      &EditorEvents::ToolChanged,
        &EditorEvents::LevelSizeChanged,    &EditorEvents::SnapSettingsChanged,
        &EditorEvents::ShowDialog};
    // Each hash must be strictly greater than the one before, so two keys sharing a hash fail as
    // well as two out of order.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(keys[i]->IsCrossContext()) << i;
        if (i > 0)
            EXPECT_GT(keys[i]->Hash(), keys[i - 1]->Hash()) << "made in table order, key " << i;
    }
}

TEST_F(EditorData, TheLastOpenedLevelIsStoredAsItsTwoIntegers)
{
    EXPECT_FALSE(LoadLastOpenedLevel()) << "nothing stored yet";
    // Written by hand rather than with SaveLastOpenedLevel, so a change made to reader and writer
    // alike still fails here.
    Engine::Preferences::SetString(LastOpenedLevelKey, R"({"LevelNumber":2,"LevelType":1})");
    const auto level = LoadLastOpenedLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LevelNumber, 2);
    EXPECT_EQ(level->LevelType, LevelType::GemRush);

    // Comparing the whole string fixes the field order, the spacing and the enum's number, here 2
    // for Creative.
    SaveLastOpenedLevel({.LevelNumber = 0, .LevelType = LevelType::Creative});
    EXPECT_EQ(Engine::Preferences::GetString(LastOpenedLevelKey), R"({"LevelNumber":0,"LevelType":2})");

    // Unreadable text gives the same empty result as no text, but with a warning.
    Engine::Preferences::SetString(LastOpenedLevelKey, "not a level");
    EXPECT_FALSE(LoadLastOpenedLevel());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(EditorData, TheProjectsEditorSettingsLoadAndAgreeWithTheGame)
{
    const auto settings = Game::Configs::LoadSettings<EditorSettings>();
    const auto colors = Game::Configs::LoadSettings<Game::Configs::ColorSettings>();
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(settings->MobColors.size(), 3u) << "one a ColorType";
    EXPECT_EQ(settings->MobColors[0], colors->MobColorA);
    EXPECT_EQ(settings->MobColors[1], colors->MobColorB);
    EXPECT_EQ(settings->MobColors[2], colors->MobColorC);
    EXPECT_EQ(settings->MaxX, 9);
    EXPECT_EQ(settings->MaxZ, 4);
    EXPECT_LE(settings->MinSegmentRows, settings->DefaultSegmentRows);
    EXPECT_LE(settings->DefaultSegmentRows, settings->MaxSegmentRows);
    EXPECT_GE(settings->LavaGridStep, 1);
}

} // namespace

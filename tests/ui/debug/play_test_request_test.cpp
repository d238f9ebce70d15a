#include "engine/storage/preferences.h"
#include "game/data/events.h"
#include "ui/debug/game_scene_test.h"

using namespace Engine;
using Game::Constants::LevelType;
using Game::DataTypes::GameFlags;

namespace {

/// The game scene inside the level editor, as the editor's play-test starts it.
using PlayTestRequest = Testing::GameSceneTest;

TEST_F(PlayTestRequest, PlaysTheEditorsLevelWithItsKindsControllersAndLeavesTheSaveAlone)
{
    struct Case {
        bool isDeveloperBuild;
        int number;
        LevelType type;
        bool isBuilt;
    };
    // A player's build has no receiver: the scene opens without a level.
    for (const Case c : {Case{true, 2, LevelType::Regular, true}, Case{true, 1, LevelType::GemRush, true},
                         Case{false, 2, LevelType::Regular, false}}) {
        SCOPED_TRACE(fmt::format("developer {} level {} type {}", c.isDeveloperBuild, c.number,
                                 static_cast<int>(c.type)));
        Restart();
        GameFlags::IsDevVersion = c.isDeveloperBuild;
        {
            Game::Models::GameModel stored;
            stored.Level = 7;
            stored.GemsBalance = 300;
            stored.SavePlayerState();
        }
        const std::string save = Preferences::GetString("PlayerState");
        GameFlags::IsLevelEditorMode() = true;
        StartGameScene();
        if (!context)
            return;
        // Before the stored progress is read, as when the editor asks at once.
        context->RootController()->DispatchEvent(Game::Constants::Events::LoadLevelFromEditor,
                                                 {.LevelNumber = c.number, .LevelType = c.type});
        RunFrames(30);
        EXPECT_EQ(!model->RoadPositions.empty(), c.isBuilt);
        if (c.isBuilt) {
            EXPECT_EQ(model->Level, c.number);
            EXPECT_EQ(model->LevelType, c.type);
            EXPECT_EQ(IsOn("BossController"), c.type == LevelType::Regular);
            EXPECT_EQ(IsOn("ChestController"), c.type == LevelType::GemRush);
        }
        // The run's gems and upgrades are the play-test's own.
        model->GemsBalance += 50;
        model->UpgradeKick();
        EXPECT_EQ(Preferences::GetString("PlayerState"), save);
    }
}

} // namespace

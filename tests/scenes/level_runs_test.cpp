#include "game/data/big_boss_fighting_settings.h"
#include "game/data/build_level_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/level_events.h"
#include "game/data/levels_data.h"
#include "game/world/gems/gem_view.h"
#include "game/world/obstacles/obstacle_view.h"
#include "ui/debug/game_scene_test.h"

using Game::Constants::LevelType;
using Game::Views::Gameplay::GemView;
using Game::Views::Gameplay::Obstacles::ObstacleView;

namespace {

/// The game scene builds the shipped levels one after another, as the developer panel does.
class LevelRuns : public Testing::GameSceneTest {
protected:
    void SetUp() override
    {
        StartGameScene();
        // The scene loads its first level by itself.
        RunFrames(2);
    }

    void Build(int level, LevelType type)
    {
        model->Level = level;
        model->LevelType = type;
        context->RootController()->DispatchEvent(Game::Constants::LevelEvents::Load);
        RunFrames(1);
    }
};

TEST_F(LevelRuns, EveryRegularLevelIsARunOf20To45SecondsToTheArena)
{
    const auto& build = *Get<Game::Configs::BuildLevelSettings>();
    const auto& hero = *Get<Game::Configs::HeroSettings>();
    const auto& bigBoss = *Get<Game::Configs::BigBossFightingSettings>();
    const int count = Get<Game::DataTypes::LevelsData>()->GetTotalLevels(LevelType::Regular);
    for (int level = 0; level < count; ++level) {
        const bool isBigBoss = bigBoss.IsBigBossLevel(level);
        Build(level, isBigBoss ? LevelType::BigBoss : LevelType::Regular);
        // The boss stands in the middle of its arena; the run ends where the arena begins.
        const float arena = (isBigBoss ? build.BigArenaSize : build.ArenaSize) * 0.5f;
        const float seconds = (model->BossPosition.z - arena) / (model->HeroSpeed * hero.SpeedScale);
        EXPECT_GE(seconds, 20) << "level " << level;
        EXPECT_LE(seconds, 45) << "level " << level;
    }
}

TEST_F(LevelRuns, WhatEachGuideExplainsComesJustAfterItOpens)
{
    // The guides open 7 short of their position, on the sixth level (gems) and the seventh (obstacles).
    const float opens = model->GuidePosition1 - 7;
    const auto isJustAfter = [opens](float z) { return z > opens && z < opens + 15; };

    Build(5, LevelType::Regular);
    const auto& gems = *Get<std::vector<GemView*>>();
    EXPECT_GE(std::count_if(gems.begin(), gems.end(),
                            [&](const GemView* gem) { return isJustAfter(gem->GetEntity().Position().z); }),
              5);
    EXPECT_FALSE(std::any_of(gems.begin(), gems.end(), [&](const GemView* gem) {
        return gem->GetEntity().Position().z < opens;
    })) << "no gem before the guide that explains them";

    Build(6, LevelType::Regular);
    const auto& obstacles = *Get<std::vector<ObstacleView*>>();
    ASSERT_FALSE(obstacles.empty());
    const ObstacleView* first = *std::min_element(
        obstacles.begin(), obstacles.end(), [](const ObstacleView* a, const ObstacleView* b) {
            return a->GetEntity().Position().z < b->GetEntity().Position().z;
        });
    EXPECT_EQ(first->Type, 0) << "the spinning spikes of the picture";
    EXPECT_TRUE(isJustAfter(first->GetEntity().Position().z)) << first->GetEntity().Position().z;
}

TEST_F(LevelRuns, EveryGemRushAndCreativeLevelBuildsWhatItIsFor)
{
    const auto& levels = *Get<Game::DataTypes::LevelsData>();
    // The first gem rush comes at level 5 and reads gem-rush level 0, then one every fifth level.
    for (int i = 0; i < levels.GetTotalLevels(LevelType::GemRush); ++i) {
        Build(5 * (i + 1), LevelType::GemRush);
        EXPECT_GE(model->GemsInLevel, 100) << "gem rush " << i;
        EXPECT_EQ(model->MaxMobsInLevel, 0) << "gem rush " << i;
    }
    for (int i = 0; i < levels.GetTotalLevels(LevelType::Creative); ++i) {
        Build(i, LevelType::Creative);
        EXPECT_GE(model->MaxMobsInLevel, 60) << "creative level " << i << ": a crowd to grow on";
    }
}

} // namespace

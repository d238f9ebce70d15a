#include "engine/canvas/slider.h"
#include "engine/storage/preferences.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/camera/camera_view.h"
#include "ui/debug/debug_console_view.h"
#include "ui/debug/debug_controller.h"
#include "ui/debug/debug_panel_view.h"
#include "ui/debug/game_scene_test.h"

#include <thread>

using namespace Engine;
using Engine::Ui::Slider;
using Game::Constants::LevelType;
using Game::Features::SkinShop::SkinShopModel;
using Game::Features::SkinShop::SkinShopSettings;
using Game::Features::SkinShop::DataTypes::SkinShopSkinType;
using Game::Views::Debug::DebugConsoleView;
using Game::Views::Debug::DebugPanelView;

namespace {

constexpr const char* Content = "Debug/DebugPanel/Content/";

class DeveloperPanel : public Testing::GameSceneTest {
protected:
    void SetUp() override
    {
        StartGameScene();
        RunFrames(5);
        TapOn("Debug/DebugPanel/Open");
    }
};

TEST_F(DeveloperPanel, OpensOverTheGameAndJumpsToTheLevelOfAButton)
{
    ASSERT_TRUE(Part("Debug/DebugPanel/Content").IsActiveInHierarchy());
    DebugPanelView& view = *Get<DebugPanelView>();
    ASSERT_EQ(view.LevelButtons(LevelType::Regular).size(), 49u);
    TapOn(view.LevelButtons(LevelType::Regular)[11]->GetEntity());
    RunFrames(5);
    EXPECT_EQ(model->Level, 11);
    EXPECT_EQ(model->LevelType, LevelType::Regular);
    // The level of the button is built and the regular controllers play it.
    EXPECT_FALSE(model->RoadPositions.empty());
    EXPECT_TRUE(IsOn("BossController"));
    TapOn(std::string(Content) + "Close");
    EXPECT_FALSE(Part("Debug/DebugPanel/Content").IsActiveSelf());
}

TEST_F(DeveloperPanel, MoneyAddsTwentyThousandGemsThatAreKeptAndCleanupWipesTheStore)
{
    const int before = model->GemsBalance;
    TapOn(std::string(Content) + "Money");
    // Through the balance's reward path: the gems fly to the counter, then count.
    EXPECT_TRUE(RunUntil([&] { return model->GemsBalance == before + 20000; }));
    EXPECT_NE(Preferences::GetString("PlayerState").find("\"GemsBalance\":" + std::to_string(before + 20000)),
              std::string::npos);

    TapOn(std::string(Content) + "Cleanup");
    EXPECT_FALSE(Preferences::HasKey("PlayerState"));
}

TEST_F(DeveloperPanel, TheHeroHatSliderCountsCommonHatsThenPremiumOnesFromOne)
{
    const auto& hats = *Get<SkinShopSettings>();
    const auto& shop = *Get<SkinShopModel>();
    const int common = hats.TotalCommonSkins();
    const auto total = static_cast<float>(hats.Skins().size());
    ASSERT_GT(hats.TotalPremiumSkins(), 0);
    Slider& slider = *Part(std::string(Content) + "HeroHat/Bar").Get<Slider>();
    struct Case {
        int value;
        SkinShopSkinType type;
        int skin;
    };
    for (const Case c :
         {Case{1, SkinShopSkinType::Common, 0}, Case{common, SkinShopSkinType::Common, common - 1},
          Case{common + 1, SkinShopSkinType::Premium, 0},
          Case{static_cast<int>(total), SkinShopSkinType::Premium, hats.TotalPremiumSkins() - 1},
          Case{0, SkinShopSkinType::Common, -1}}) {
        slider.SetValue(static_cast<float>(c.value) / total);
        RunFrames(1);
        EXPECT_EQ(shop.ActiveSkinType, c.type) << "slider at " << c.value;
        EXPECT_EQ(shop.ActiveSkin, c.skin) << "slider at " << c.value;
    }
}

TEST_F(DeveloperPanel, TheCameraSlidersHoldTheRunningCameraWhereTheyPutIt)
{
    auto& cameras = *Get<Game::Views::Gameplay::CameraView>();
    const Engine::VirtualCamera& running = cameras.GetCamera(Game::Constants::GameCameraType::Running);
    const auto slide = [this](const std::string& name, float share) {
        Part(std::string(Content) + name + "/Bar").Get<Slider>()->SetValue(share);
    };
    // X over -5..5, Y over 0..12, Z (the distance behind) over 0..15.
    slide("CameraX", 0.75f);
    slide("CameraY", 0.5f);
    slide("CameraZ", 0.6f);
    // The camera controller sets the running offset from the hero's size every frame; the sliders win.
    RunFrames(30);
    EXPECT_NEAR(running.followOffset.x, 2.5f, 1e-4f);
    EXPECT_NEAR(running.followOffset.y, 6, 1e-4f);
    EXPECT_NEAR(running.followOffset.z, -9, 1e-4f);
    slide("CameraY", 0.25f);
    RunFrames(5);
    EXPECT_NEAR(running.followOffset.y, 3, 1e-4f);
    EXPECT_NEAR(running.followOffset.x, 2.5f, 1e-4f) << "the other sliders keep their values";
}

using DeveloperConsole = Testing::GameSceneTest;

TEST_F(DeveloperConsole, CollectsTheLogOfEveryThreadAndOpensOnAnError)
{
    StartGameScene();
    DebugConsoleView& console = *Get<DebugConsoleView>();
    std::thread([] { Log::Info("from the loader thread"); }).join();
    RunFrames(1);
    EXPECT_NE(console.Text().find("from the loader thread\n"), std::string::npos);
    EXPECT_FALSE(console.IsShown());

    Log::Error("the boss fell through the floor");
    TakeErrors();
    RunFrames(1);
    EXPECT_TRUE(console.IsShown());
    EXPECT_NE(console.Text().find("the boss fell through the floor\n"), std::string::npos);

    TapOn("Debug/DebugConsole/Content/Clear");
    EXPECT_EQ(console.Text().find("the boss fell"), std::string::npos);
    TapOn("Debug/DebugConsole/Content/Close");
    EXPECT_FALSE(console.IsShown());

    // A long run keeps only the last lines, whole.
    for (int i = 0; i < 1000; ++i)
        Log::Info("line {}", i);
    RunFrames(1);
    EXPECT_LE(console.Text().size(), 6000u);
    EXPECT_EQ(console.Text().rfind("line 999\n"), console.Text().size() - 9);
    EXPECT_EQ(console.Text().find("line 0\n"), std::string::npos);
    EXPECT_TRUE(console.Text().starts_with("line "));
}

TEST_F(DeveloperConsole, InsideTheAuthoringToolItStaysEmptyAndAPlayersBuildHasNoDeveloperTools)
{
    device.isAuthoringTool = true;
    Restart();
    StartGameScene();
    Log::Error("seen on the terminal instead");
    TakeErrors();
    RunFrames(1);
    EXPECT_EQ(Get<DebugConsoleView>()->Text(), "");

    device.isAuthoringTool = false;
    Game::DataTypes::GameFlags::IsDevVersion = false;
    Restart();
    StartGameScene();
    EXPECT_EQ(context->GetEntity().Find("Debug"), nullptr);
    EXPECT_FALSE(context->Container().HasBinding<DebugPanelView>());
    EXPECT_FALSE(context->Container().HasBinding<Game::Controllers::Debug::DebugController>());
}

} // namespace

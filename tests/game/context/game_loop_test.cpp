#include "framework/framework_test.h"
#include "game/context/game_loop_controller.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

#include <algorithm>

using namespace Game::Constants;
using namespace Game::Controllers::Gameplay;
using Game::Configs::BigBossFightingSettings;
using Game::Configs::GemRushSettings;
using Game::DataTypes::GameFlags;
using Game::Models::GameModel;
using Game::Services::IPopupsManager;
using Game::Services::PopupCloseTask;
using Testing::FrameworkTest;
using Testing::Journal;
using Testing::Probe;
using Testing::TestContext;

namespace {

/// Notes each popup asked for; a popup that is waited for stays open until the test closes it.
class FakePopups : public IPopupsManager {
public:
    void ShowPopup(PopupType type, std::shared_ptr<const Game::DataTypes::BasePopupData>) override
    {
        shown.push_back(type);
    }
    PopupCloseTask ShowPopupAsync(PopupType type,
                                  std::shared_ptr<const Game::DataTypes::BasePopupData> data) override
    {
        ShowPopup(type, data);
        return PopupCloseTask::Completed(true);
    }
    Engine::Routine ShowPopupRoutine(PopupType type,
                                     std::shared_ptr<const Game::DataTypes::BasePopupData> data) override
    {
        ShowPopup(type, data);
        isOpen = true;
        co_await Engine::WaitWhile([this] { return isOpen; });
    }

    std::vector<PopupType> shown;
    bool isOpen = false;
};

/// Hears the level events that the loop raises, after the loop itself.
class LevelListener : public Corvix::Essence::Controller {
public:
    explicit LevelListener(Journal& journal) : journal(journal)
    {
        AddListener(LevelEvents::Load, [this] { this->journal.Note("load"); });
        AddListener(LevelEvents::Next, [this] { this->journal.Note("next"); });
        AddListener(LevelEvents::Restart, [this] { this->journal.Note("restart"); });
        AddListener(Events::Flash, [this] { this->journal.Note("flash"); });
    }
    Journal& journal;
};

class GameLoop : public FrameworkTest {
protected:
    void Start()
    {
        context = &MakeContext([this](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance(gemRush);
            context.BindInstance(bigBoss);
            context.BindInstance<IPopupsManager, FakePopups>(popups);
            context.BindInstance(std::make_shared<LevelTypeControllers>(LevelTypeControllers{
                {.Type = typeid(Probe<'R'>), .IsRegular = true},
                {.Type = typeid(Probe<'B'>), .IsRegular = true, .IsBigBoss = true},
                {.Type = typeid(Probe<'G'>), .IsGemRush = true},
            }));
            context.BindController<GameLoopController>();
            context.BindController<LevelListener>();
            context.BindController<Probe<'R'>>().NonLazy();
            context.BindController<Probe<'B'>>().NonLazy();
            context.BindController<Probe<'G'>>().NonLazy();
        });
        RunFrames(2);
    }

    /// Wins the level and closes the win popup.
    void Win()
    {
        context->Root().DispatchEvent(LevelEvents::Completed);
        popups.isOpen = false;
        RunFrames(2);
    }

    std::string Played() const
    {
        return fmt::format("{} {}", model.Level, static_cast<int>(model.LevelType));
    }

    GameModel model;
    GemRushSettings gemRush;
    BigBossFightingSettings bigBoss;
    FakePopups popups;
    TestContext* context = nullptr;
};

TEST_F(GameLoop, LoadsTheStoredLevelAsARegularOneAndSwitchesItsControllers)
{
    model.Level = 7;
    model.SavePlayerState();
    model.Level = 0;
    model.LevelType = LevelType::BigBoss;
    Start();
    EXPECT_EQ(model.Level, 7);
    EXPECT_EQ(model.LevelType, LevelType::Regular);
    const Testing::Texts lines = journal.Take();
    // Created inactive, then the regular ones switched on, before the level is loaded.
    const auto at = [&](const std::string& line) { return std::ranges::find(lines, line) - lines.begin(); };
    EXPECT_LT(at("R enabled"), at("load"));
    EXPECT_LT(at("B enabled"), at("load"));
    EXPECT_EQ(at("G enabled"), std::ssize(lines));
}

TEST_F(GameLoop, TheScheduleOfGemRushAndBigBossLevels)
{
    struct Case {
        int gemRushEvery, firstBigBoss, bigBossEvery, from;
        std::vector<std::string> played;
    };
    const auto R = [](int level) {
        return fmt::format("{} {}", level, static_cast<int>(LevelType::Regular));
    };
    const auto B = [](int level) {
        return fmt::format("{} {}", level, static_cast<int>(LevelType::BigBoss));
    };
    const auto G = [](int level) {
        return fmt::format("{} {}", level, static_cast<int>(LevelType::GemRush));
    };
    const Case cases[] = {
        {5, 4, 5, 2, {R(3), B(4), G(5), R(5), R(6), R(7), R(8), B(9), G(10), R(10), R(11)}},
        {0, 4, 5, 2, {R(3), B(4), R(5), R(6)}},
        // 14 is both a gem-rush and a big-boss number: the gem rush comes, then the regular level.
        {7, 4, 10, 12, {R(13), G(14), R(14), R(15)}},
    };
    for (const Case& c : cases) {
        gemRush.LevelsBetweenGemRush = c.gemRushEvery;
        bigBoss.FirstBigBossLevel = c.firstBigBoss;
        bigBoss.LevelsBetweenBigBoss = c.bigBossEvery;
        model.Level = c.from;
        model.SavePlayerState();
        Start();
        std::vector<std::string> played;
        for (size_t i = 0; i < c.played.size(); ++i) {
            Win();
            played.push_back(Played());
        }
        EXPECT_EQ(played, c.played) << "gem rush every " << c.gemRushEvery;
        context->GetEntity().Destroy();
        RunFrames(1);
    }
}

TEST_F(GameLoop, AGemRushLevelRunsOnlyItsControllers)
{
    gemRush.LevelsBetweenGemRush = 2;
    model.Level = 1;
    model.SavePlayerState();
    Start();
    journal.Take();
    Win();
    ASSERT_TRUE(model.IsGemRushMode());
    const Testing::Texts lines = journal.Take();
    for (const char* expected : {"R disabled", "B disabled", "G enabled", "load", "flash"})
        EXPECT_NE(std::ranges::find(lines, expected), lines.end()) << expected;
}

TEST_F(GameLoop, ARestartDuringTheWinPopupEndsTheQueue)
{
    Start();
    context->Root().DispatchEvent(LevelEvents::Completed);
    RunFrames(1);
    EXPECT_EQ(popups.shown, std::vector{PopupType::Win});
    context->Root().DispatchEvent(LevelEvents::Restart);
    popups.isOpen = false;
    journal.Take();
    RunFrames(3);
    EXPECT_EQ(std::ranges::find(journal.lines, "next"), journal.lines.end());
    EXPECT_EQ(model.Level, 0);
}

TEST_F(GameLoop, AFailedRunOffersTheRevive)
{
    Start();
    context->Root().DispatchEvent(Events::LevelFailed, FailType::Wall);
    EXPECT_EQ(popups.shown, std::vector{PopupType::Revive});
}

TEST_F(GameLoop, TheLevelEditorLoadsNothingAndRestartsInsteadOfMovingOn)
{
    GameFlags::IsLevelEditorMode() = true;
    Start();
    EXPECT_EQ(std::ranges::find(journal.lines, "load"), journal.lines.end());
    journal.Take();
    Win();
    // The loop hears Next first and restarts the level from inside it.
    EXPECT_EQ(journal.Take(), (Testing::Texts{"restart", "next"}));
    EXPECT_EQ(model.Level, 0);
    GameFlags::IsLevelEditorMode() = false;
}

} // namespace

/*
 * Runs the game loop controller in a test context, with real models, settings and chest room
 * service but fake popups, hat offers and multiplier. A test sets the models, stores the level,
 * starts the context and dispatches level events on its root. The loop then works through its
 * queue of popups, each held open until the test clears a flag and runs a frame. What happened is
 * read from the models, the list of popups and a journal, where the probe controllers and a
 * listener write their lines in the order they come.
 */
#include "framework/framework_test.h"
#include "game/context/game_loop_controller.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/data/popup_data.h"
#include "sdk/douyin_manager.h"

#include <algorithm>

using namespace Game::Constants;
using namespace Game::Controllers::Gameplay;
using Game::Configs::BigBossFightingSettings;
using Game::Configs::GemRushSettings;
using Game::DataTypes::GameFlags;
using Game::DataTypes::SkinPopupData;
using Game::Features::ChestRoom::ChestRoomModel;
using Game::Features::ChestRoom::ChestRoomSettings;
using Game::Features::ChestRoom::Services::ChestRoomService;
using Game::Features::ChestRoom::Services::IChestRoomMultiplierProvider;
using Game::Features::ChestRoom::Services::IChestRoomSkinProvider;
using Game::Features::SkinShop::SkinShopModel;
using Game::Features::SkinShop::DataTypes::SkinShopItemState;
using Game::Features::SkinShop::DataTypes::SkinShopSkinType;
using Game::Models::GameModel;
using Game::Services::IPopupsManager;
using Game::Services::PopupCloseTask;
using Testing::FrameworkTest;
using Testing::Journal;
using Testing::Probe;
using Testing::TestContext;

namespace {

/// Notes each popup asked for, a hat's list and index too; a popup that is waited for stays open until
/// the test closes it. `onShow` stands in for what a popup does while it is open.
class FakePopups : public IPopupsManager {
public:
    void ShowPopup(PopupType type, std::shared_ptr<const Game::DataTypes::BasePopupData> data) override
    {
        shown.push_back(type);
        // The cast gives null for other kinds of data and for no data, so only hats are noted, as
        // type and index: "1 14" is hat 14 of type 1.
        if (const auto* hat = dynamic_cast<const SkinPopupData*>(data.get()))
            hats.push_back(fmt::format("{} {}", static_cast<int>(hat->Type), hat->Index));
        if (onShow)
            onShow(type);
    }
    PopupCloseTask ShowPopupAsync(PopupType type,
                                  std::shared_ptr<const Game::DataTypes::BasePopupData> data) override
    {
        ShowPopup(type, data);
        // Nothing waits on this kind of popup: its task is already complete when it is returned.
        return PopupCloseTask::Completed(true);
    }
    Engine::Routine ShowPopupRoutine(PopupType type,
                                     std::shared_ptr<const Game::DataTypes::BasePopupData> data) override
    {
        ShowPopup(type, data);
        // Opening sets the flag again, so clearing it before a popup opens does not close that
        // popup. A test must clear it afterwards and then run a frame for the wait to end.
        isOpen = true;
        co_await Engine::WaitWhile([this] { return isOpen; });
    }

    std::vector<PopupType> shown;
    std::vector<std::string> hats;
    std::function<void(PopupType)> onShow;
    bool isOpen = false;
};

/// Premium hats to give while `locked`; the hat offered in a visit is 10 + its count.
class FakeSkins : public IChestRoomSkinProvider {
public:
    bool HasAvailableSkins() const override { return locked; }
    Engine::Asset<Engine::Ui::Sprite> GetSkinSprite(int) const override { return {}; }
    int GetSkinIndex(int iteration) const override { return 10 + iteration; }
    bool locked = false;
};

class FakeMultiplier : public IChestRoomMultiplierProvider {
public:
    float GetMultiplier() const override { return 1; }
};

/// Hears the level events that the loop raises, after the loop itself.
class LevelListener : public Corvix::Essence::Controller {
public:
    explicit LevelListener(Journal& journal) : journal(journal)
    {
        // The constructor's parameter hides the member of the same name, and the lambdas outlive
        // the constructor, so they go through this->journal.
        AddListener(LevelEvents::Load, [this] { this->journal.Note("load"); });
        AddListener(LevelEvents::Next, [this] { this->journal.Note("next"); });
        AddListener(LevelEvents::Restart, [this] { this->journal.Note("restart"); });
        AddListener(Events::Flash, [this] { this->journal.Note("flash"); });
    }
    Journal& journal;
};

class GameLoop : public FrameworkTest {
protected:
    // The tests of the chest room count their keys against this number: 2 are too few, 3 are
    // enough.
    GameLoop() { chestRoomSettings.KeysForOpenRoom = 3; }

    void Start()
    {
        // The models and fakes belong to the fixture, not to the context. A test can therefore
        // read them after the loop has changed them, and start a second context on the same
        // objects.
        context = &MakeContext([this](TestContext& context) {
            context.BindInstance(model);
            context.BindInstance(shopModel);
            context.BindInstance(chestRoomModel);
            context.BindInstance(gemRush);
            context.BindInstance(bigBoss);
            context.BindInstance(chestRoomSettings);
            context.BindInstance<IChestRoomSkinProvider, FakeSkins>(skins);
            context.BindInstance<IChestRoomMultiplierProvider, FakeMultiplier>(multiplier);
            context.Bind<ChestRoomService>();
            context.BindInstance<IPopupsManager, FakePopups>(popups);
            context.BindInstance(std::make_shared<LevelTypeControllers>(LevelTypeControllers{
                {.Type = typeid(Probe<'R'>), .IsRegular = true},
                {.Type = typeid(Probe<'B'>), .IsRegular = true, .IsBigBoss = true},
                {.Type = typeid(Probe<'G'>), .IsGemRush = true},
            }));
            // The loop is bound before the listener and hears each event first; the order of lines
            // that the level editor's test expects rests on this.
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
        // The win popup opens inside this dispatch, so clearing the flag right after it closes
        // that popup. A popup that opens later in the queue sets the flag again and stays open.
        context->Root().DispatchEvent(LevelEvents::Completed);
        popups.isOpen = false;
        RunFrames(2);
    }

    /// Wins the level and closes every popup of the queue as it opens.
    void WinThroughTheQueue()
    {
        context->Root().DispatchEvent(LevelEvents::Completed);
        // The flag is cleared before every frame, so a popup opened in one frame is closed in the
        // next. Twelve frames leave room for the longest queue used here; clearing the flag with
        // nothing open does no harm.
        for (int frame = 0; frame < 12; ++frame) {
            popups.isOpen = false;
            RunFrames(1);
        }
    }

    std::string Played() const
    {
        // Level and type go into one text, such as "2 1" for a gem rush at level 2, so that one
        // comparison covers both.
        return fmt::format("{} {}", model.Level, static_cast<int>(model.LevelType));
    }

    GameModel model;
    SkinShopModel shopModel;
    ChestRoomModel chestRoomModel;
    GemRushSettings gemRush;
    BigBossFightingSettings bigBoss;
    ChestRoomSettings chestRoomSettings;
    FakeSkins skins;
    FakeMultiplier multiplier;
    FakePopups popups;
    TestContext* context = nullptr;
};

TEST_F(GameLoop, LoadsTheStoredLevelAsARegularOneAndSwitchesItsControllers)
{
    model.Level = 7;
    model.SavePlayerState();
    // Memory now differs from the store in level and type, so the 7 read below can only have been
    // loaded, and the big-boss type must have been replaced.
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
    // A line that is not found gives the number of lines, so this says that the gem-rush probe was
    // not enabled at all.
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
    // A gem rush comes before the ordinary level of the same number, so that number is played
    // twice. In the first row, wins from level 2 give regular 3, boss 4, gem rush 5, then regular
    // 5; the next boss is at 4 + 5 = 9 and the next gem rush at 10. An interval of 0 in the second
    // row means no gem rushes.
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
        // The loop loads the level from the store when it starts, so setting it in the model alone
        // would not be enough.
        model.SavePlayerState();
        Start();
        std::vector<std::string> played;
        for (size_t i = 0; i < c.played.size(); ++i) {
            Win();
            played.push_back(Played());
        }
        EXPECT_EQ(played, c.played) << "gem rush every " << c.gemRushEvery;
        // The old loop must be gone before the next case starts its own; the frame lets the
        // destruction go through. The fixture's models live on and are set anew for each case.
        context->GetEntity().Destroy();
        RunFrames(1);
    }
}

TEST_F(GameLoop, AGemRushLevelRunsOnlyItsControllers)
{
    // With a gem rush every 2 levels, the win at level 1 leads straight to one at level 2.
    gemRush.LevelsBetweenGemRush = 2;
    model.Level = 1;
    model.SavePlayerState();
    Start();
    // Drops the lines of the start, so that those read below come from the change of level alone.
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
    // The restart comes while the queue still waits on the win popup. Closing the popup afterwards
    // must not wake the queue, or it would move on to the next level.
    context->Root().DispatchEvent(LevelEvents::Restart);
    popups.isOpen = false;
    journal.Take();
    RunFrames(3);
    EXPECT_EQ(std::ranges::find(journal.lines, "next"), journal.lines.end());
    EXPECT_EQ(model.Level, 0);
}

TEST_F(GameLoop, TheQueueOpensTheChestRoomOnceTheKeysSuffice)
{
    struct Case {
        int keys;
        std::vector<PopupType> shown;
    };
    // The threshold itself counts: 2 keys show only the win popup, 3 open the room, and 5 open it
    // once as well.
    for (const Case& c : {Case{2, {PopupType::Win}}, Case{3, {PopupType::Win, PopupType::ChestRoom}},
                          Case{5, {PopupType::Win, PopupType::ChestRoom}}}) {
        chestRoomModel.KeysBalance = c.keys;
        popups.shown.clear();
        Start();
        journal.Take();
        WinThroughTheQueue();
        EXPECT_EQ(popups.shown, c.shown) << c.keys << " keys";
        const Testing::Texts lines = journal.Take();
        const auto at = [&](const std::string& line) {
            return std::ranges::find(lines, line) - lines.begin();
        };
        // The room's close flashes before the next level; without the room only the next level flashes.
        EXPECT_EQ(std::ranges::count(lines, "flash"), c.shown.size() == 2 ? 2 : 1) << c.keys << " keys";
        // The first flash comes before the event for the next level, whether the room was shown or
        // not.
        EXPECT_LT(at("flash"), at("next"));
        EXPECT_EQ(model.Level, 1);
        context->GetEntity().Destroy();
        RunFrames(1);
        // The win moved the level on to 1. Both the model and the store go back to 0, since the
        // next start loads from the store.
        model.Level = 0;
        model.SavePlayerState();
    }
}

TEST_F(GameLoop, ACompleteUnlockProgressPresentsTheNextCommonHatWhenThereIsOne)
{
    struct Case {
        int unlocked;
        std::vector<std::string> hats;
        int unlockedAfter;
        float progressAfter;
    };
    // A count at or past the end of the common hats, or below 0, names no hat: nothing shows or changes.
    for (const Case& c : {Case{1, {"0 1"}, 2, 0}, Case{3, {}, 3, 1}, Case{-1, {}, -1, 1}}) {
        // There are three common hats, and the count of unlocked ones doubles as the index of the
        // next. A count of 1 presents hat 1, shown as "0 1", then becomes 2 and the progress falls
        // to 0. A count of 3 points past the last hat, so the progress stays full.
        shopModel.ItemStates.assign(3, SkinShopItemState::Locked);
        shopModel.UnlockedSkins = c.unlocked;
        shopModel.UnlockProgress = 1;
        popups.hats.clear();
        Start();
        WinThroughTheQueue();
        EXPECT_EQ(popups.hats, c.hats) << "unlocked " << c.unlocked;
        EXPECT_EQ(shopModel.UnlockedSkins, c.unlockedAfter) << "unlocked " << c.unlocked;
        EXPECT_EQ(shopModel.UnlockProgress, c.progressAfter) << "unlocked " << c.unlocked;
        EXPECT_EQ(model.Level, 1);
        context->GetEntity().Destroy();
        RunFrames(1);
        model.Level = 0;
        model.SavePlayerState();
    }
}

TEST_F(GameLoop, APremiumHatWonInTheRoomIsPresentedAsItWasOfferedBeforeTheVisit)
{
    chestRoomModel.KeysBalance = 3;
    // At 4 visits the offer is hat 10 + 4 = 14. The visit itself raises the count to 5, so asking
    // for the hat after the room has closed would give 15 instead.
    chestRoomModel.Iteration = 4;
    skins.locked = true;
    // The visit reveals the best prize and counts itself.
    popups.onShow = [this](PopupType type) {
        if (type == PopupType::ChestRoom) {
            chestRoomModel.IsBestPrizeClaimed = true;
            ++chestRoomModel.Iteration;
        }
    };
    Start();
    WinThroughTheQueue();
    EXPECT_EQ(popups.shown, (std::vector{PopupType::Win, PopupType::ChestRoom, PopupType::Skin}));
    EXPECT_EQ(popups.hats, std::vector<std::string>{"1 14"});

    // Gems as the best prize, or no best prize: no hat.
    for (const auto [locked, claimed] : {std::pair{false, true}, std::pair{true, false}}) {
        // A hat needs both a premium one to give and the best prize claimed, so each pair leaves
        // out one of the two.
        skins.locked = locked;
        popups.onShow = [this, claimed](PopupType type) {
            if (type == PopupType::ChestRoom)
                chestRoomModel.IsBestPrizeClaimed = claimed;
        };
        popups.shown.clear();
        // The same context is used again. The fake room spends no keys, so the balance still
        // suffices and each win opens the room once more.
        WinThroughTheQueue();
        EXPECT_EQ(popups.shown, (std::vector{PopupType::Win, PopupType::ChestRoom}));
    }
}

TEST_F(GameLoop, ARestartInTheChestRoomEndsTheQueue)
{
    chestRoomModel.KeysBalance = 3;
    Start();
    context->Root().DispatchEvent(LevelEvents::Completed);
    popups.isOpen = false;
    // Clearing the flag closes the win popup only. In these frames the queue goes on to the room,
    // which sets the flag again and stays open.
    RunFrames(2);
    ASSERT_EQ(popups.shown, (std::vector{PopupType::Win, PopupType::ChestRoom}));
    context->Root().DispatchEvent(LevelEvents::Restart);
    popups.isOpen = false;
    // The journal is emptied after the restart, so the checks below see only what the queue would
    // still do once the room's popup is closed.
    journal.Take();
    RunFrames(3);
    EXPECT_EQ(std::ranges::find(journal.lines, "next"), journal.lines.end());
    EXPECT_EQ(std::ranges::find(journal.lines, "flash"), journal.lines.end());
    EXPECT_EQ(model.Level, 0);
}

/// A short-video host that the game runs inside, noting its recorder.
class RecordingHost : public DouyinManager {
public:
    using DouyinManager::DouyinManager;
    bool IsDouyinHost() const override { return true; }
    void StartRecord() override { calls.push_back("start"); }
    // The argument is kept in the text, so the test can tell a stop with the tip from one without.
    void StopRecord(bool showTip) override { calls.push_back(showTip ? "stop with tip" : "stop"); }
    Testing::Texts calls;
};

TEST_F(GameLoop, InsideTheShortVideoHostEachRunIsRecordedUntilItEndsOrRestarts)
{
    Start();
    // The host is created after the loop has started and still gets the calls, so the loop does
    // not settle at its start whether there is one.
    auto& host = Engine::Entity::Create("DouyinManager").Add<RecordingHost>();
    RunFrames(1);
    // Both ways to end a run are tried on the same loop, and each must stop the recorder with the
    // tip before the next start.
    for (const auto* end : {&LevelEvents::Completed, &LevelEvents::Restart}) {
        context->Root().DispatchEvent(LevelEvents::Started);
        context->Root().DispatchEvent(*end);
    }
    EXPECT_EQ(host.calls, (Testing::Texts{"start", "stop with tip", "start", "stop with tip"}));
}

TEST_F(GameLoop, AFailedRunOffersTheRevive)
{
    Start();
    context->Root().DispatchEvent(Events::LevelFailed, FailType::Wall);
    // No frame has run since the event: the revive popup is asked for within the dispatch.
    EXPECT_EQ(popups.shown, std::vector{PopupType::Revive});
}

TEST_F(GameLoop, TheLevelEditorLoadsNothingAndRestartsInsteadOfMovingOn)
{
    model.Level = 7;
    model.SavePlayerState();
    // The level under test, set before the stored state is loaded, outlives the load.
    model.Level = 2;
    model.LevelType = LevelType::GemRush;
    // This flag is global, not part of the fixture, so it has to be set before the start and put
    // back at the end of the test.
    GameFlags::IsLevelEditorMode() = true;
    Start();
    // The stored level 7 is passed over and level 2 stays, with its gem-rush type, which is 1 as a
    // number.
    EXPECT_EQ(Played(), "2 1");
    EXPECT_EQ(std::ranges::find(journal.lines, "load"), journal.lines.end());
    journal.Take();
    Win();
    // The loop hears Next first and restarts the level from inside it.
    EXPECT_EQ(journal.Take(), (Testing::Texts{"restart", "next"}));
    EXPECT_EQ(Played(), "2 1");
    // Later tests in the same process would otherwise run as the editor. The checks above do not
    // leave the test when they fail, so this line is still reached.
    GameFlags::IsLevelEditorMode() = false;
}

} // namespace

#include "engine/canvas/button.h"
#include "engine/core/calendar.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/data/localization_settings.h"
#include "host/stand_in_host.h"
#include "platform/regional/hongbao/hong_bao_time.h"
#include "platform/regional/hongbao/hongbao_ctrl.h"
#include "platform/regional/hongbao/hongbao_texts.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "scenes/main/scene_parts.h"
#include "sdk/core_manager.h"
#include "support/canvas_test.h"

#include <algorithm>

using namespace Engine;
using namespace HongbaoStarter;
using namespace Testing;

namespace {

/// The red packets as the game makes them, from their resources, with a stand-in host whose game
/// parameters say whether they are on; texts in Chinese.
class RedPackets : public CanvasTest {
protected:
    RedPackets()
    {
        auto& texts = *Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
        texts.Initialize("");
        texts.SetLanguage(SystemLanguage::Chinese);
        GameScenes::RegisterHongbaoResources();
        answers.appid = "tolvane-full";
        answers.lsn = "100002";
        answers.buyUserId = "buyer-100002";
        answers.parameters["hbsh"] = "1";
    }

    void Install() { Engine::Host::Install(std::make_shared<::Host::StandInHost>(answers)); }

    /// Starts the feature as the HUD does and lets the parameters arrive.
    void Check()
    {
        Install();
        Mivo::CoreManager::Instance();
        HongbaoCtrl::CheckShowHongbao(nullptr);
        RunFrames(2);
    }

    /// Counts the windows' show and hide events from now on.
    void CountEvents()
    {
        HongbaoUIs::onHongbaoUIShow().AddListener(&root.GetOrAdd<Ui::Canvas>(), [this] { ++shows; });
        HongbaoUIs::onHongbaoUIHide().AddListener(&root.GetOrAdd<Ui::Canvas>(), [this] { ++hides; });
    }

    static HongbaoUIs& Uis() { return *HongbaoUIs::inst(); }
    static HongbaoWin& Packet() { return *Uis().Find<HongbaoWin>(); }
    static TixianWin& CashOut() { return *Uis().Find<TixianWin>(); }

    /// The text of the label below the window: "Name", or "Name/Child/..." from there.
    static std::string TextOf(Component& window, const std::string& path)
    {
        const size_t slash = path.find('/');
        Entity* entity = window.GetEntity().FindDescendant(path.substr(0, slash));
        if (entity && slash != std::string::npos)
            entity = entity->Find(path.substr(slash + 1));
        Ui::Text* text = entity ? entity->Get<Ui::Text>() : nullptr;
        return text ? text->GetText() : "(no label " + path + ")";
    }

    void Press(Component& window, const std::string& button)
    {
        Entity* entity = window.GetEntity().FindDescendant(button);
        ASSERT_TRUE(entity) << button;
        Tap(Ui::RectOf(*entity).ScreenRect().Center());
    }

    static void Store(const std::string& key, const std::string& text) { Preferences::SetString(key, text); }

    /// The node table {60 s, 300 s} in place of the game's.
    static void TwoNodes()
    {
        Game::Configs::LoadSettings<TimeData>()->_listTimeNodes = {{"a", 60, 0.5f, 2.5f},
                                                                   {"b", 300, 0.4f, 1.5f}};
    }

    ::Host::StandInAnswers answers;
    int shows = 0;
    int hides = 0;
};

TEST_F(RedPackets, TheParameterOrTheBuyUserIdTurnsThemOn)
{
    struct Case {
        std::string hbsh;
        bool fetched;
        std::string buyUserId;
        bool isOn;
    };
    const Case cases[] = {
        {"1", true, "buyer", true},     {" 1 ", true, "buyer", true}, {"true", true, "buyer", false},
        {"0", true, "default", false},  {"", true, "default", false}, {"", false, "default", true},
        {"1", false, "buyer-1", false},
    };
    for (const Case& c : cases) {
        answers.parameters["hbsh"] = c.hbsh;
        answers.buyUserId = c.buyUserId;
        Install();
        Mivo::CoreManager& core = *Mivo::CoreManager::Instance();
        HongbaoCtrl::CheckShowHongbao(nullptr);
        if (!c.fetched)
            core.GetGameConfigCallBack("1");
        RunFrames(2);
        EXPECT_EQ(HongbaoCtrl::isEnable(), c.isOn) << "hbsh \"" << c.hbsh << "\", fetched " << c.fetched;
        EXPECT_EQ(Uis().isShowing<HongbaoWin>(), c.isOn) << "a new install is offered its packet at once";
        Uis().HideAll();
    }
}

TEST_F(RedPackets, TheNewPlayersPacketLeadsToTheCashOutWindowThatNeverPays)
{
    Check();
    CountEvents();
    ASSERT_TRUE(Uis().isShowing<HongbaoWin>());
    EXPECT_EQ(TextOf(Packet(), "Title"), "新人红包");
    EXPECT_EQ(TextOf(Packet(), "Amount"), "8.88元");

    Press(Packet(), "HongbaoClaim");
    EXPECT_FALSE(Uis().isShowing<HongbaoWin>());
    ASSERT_TRUE(Uis().isShowing<TixianWin>());
    EXPECT_EQ(shows, 0) << "the cash-out window follows the packet without a second show";
    EXPECT_EQ(hides, 0);
    EXPECT_NEAR(HongbaoData::inst().hongbaoAmount, 8.88f, 1e-4f);
    EXPECT_NE(Preferences::GetString(HongbaoData::SAVE_KEY).find("\"gotNewUserHongbao\":true"),
              std::string::npos);
    EXPECT_EQ(TextOf(CashOut(), "BalanceAmount"), "8.88元");
    EXPECT_EQ(TextOf(CashOut(), "UserId"), "用户ID：100002");
    EXPECT_EQ(TextOf(CashOut(), "Option/Face/Amount"), "30元");
    EXPECT_EQ(TextOf(CashOut(), "Description"), "余额满30元即可提现");

    // Whatever the balance, withdrawing only says that it is short, for two seconds and a fade.
    HongbaoData::inst().hongbaoAmount = 100;
    Press(CashOut(), "TixianWithdraw");
    RunFrames(1);
    auto tips = [] { return Scenes::FindAll<HongbaoFloatTips>(); };
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips().front()->Message(), "余额不足30元");
    RunSeconds(1.9f);
    EXPECT_EQ(tips().size(), 1u);
    RunSeconds(0.7f);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 100);
    EXPECT_TRUE(Uis().isShowing<TixianWin>());

    Press(CashOut(), "TixianClose");
    EXPECT_FALSE(Uis().isShowingAny());
    EXPECT_EQ(hides, 1);

    // The next start offers no new player's packet.
    HongbaoCtrl::ShowHongbaoWin(nullptr);
    EXPECT_FALSE(Uis().isShowingAny());
}

TEST_F(RedPackets, ANodesPacketShrinksAsTheBalanceNearsTheThreshold)
{
    TwoNodes();
    Check();
    Uis().HideAll();
    struct Case {
        float balance;
        std::string shown;
    };
    const Case cases[] = {{0, "2.5元"},      {24.99f, "2.5元"}, {25, "0.5元"},
                          {29.99f, "0.5元"}, {30, "0.0元"},     {100, "0.0元"}};
    for (const Case& c : cases) {
        HongbaoData::inst().hongbaoAmount = c.balance;
        Uis().Show<HongbaoWin>(nullptr, true);
        EXPECT_EQ(TextOf(Packet(), "Title"), "奖励红包");
        EXPECT_EQ(TextOf(Packet(), "Amount"), c.shown) << "balance " << c.balance;
    }
    // With every node of the day claimed there is nothing to offer.
    HongBaoTimeCtrl::inst()->SetTimeNodes(2);
    Uis().HideAll();
    Uis().Show<HongbaoWin>(nullptr, true);
    EXPECT_FALSE(Uis().isShowing<HongbaoWin>());
}

TEST_F(RedPackets, TheHelpPageNamesTheApplicationPercentEncoded)
{
    answers.appid = "tolvane full&x=1/é";
    Check();
    Press(Packet(), "HongbaoClaim");
    TakeInfos();
    Press(CashOut(), "TixianHelp");
    const Texts infos = TakeInfos();
    EXPECT_TRUE(std::ranges::any_of(infos, [](const std::string& info) {
        return info.starts_with("host: openActivityWeb(") &&
               info.find("tx/txsm.html?appid=tolvane%20full%26x%3D1%2F%C3%A9") != std::string::npos &&
               info.find("提现说明") != std::string::npos;
    })) << testing::PrintToString(infos);
    EXPECT_EQ(PercentEncoded("a-b_c.d~9Z"), "a-b_c.d~9Z");
}

TEST_F(RedPackets, TheOnlineTimerOffersEachNodeInRealTimeUntilItIsClaimed)
{
    TwoNodes();
    Store(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
    Check();
    EXPECT_FALSE(Uis().isShowingAny());
    RunSeconds(1.05f);
    EXPECT_NE(Preferences::GetString(HongBaoTimeData::SAVE_KEY).find("\"__totleSecondTime\":1"),
              std::string::npos)
        << "a fresh install saves within its first counted second";

    // A stopped game does not stop the count.
    Time::SetScale(0);
    RunSeconds(58);
    EXPECT_FALSE(Uis().isShowingAny());
    RunSeconds(1.1f);
    ASSERT_TRUE(Uis().isShowing<HongbaoWin>());
    EXPECT_EQ(TextOf(Packet(), "Amount"), "2.5元");
    RunSeconds(5);
    EXPECT_TRUE(Uis().isShowing<HongbaoWin>()) << "offered until it is claimed";
    Press(Packet(), "HongbaoClaim");
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TimeNodes(), 1);
    EXPECT_NEAR(HongbaoData::inst().hongbaoAmount, 11.38f, 1e-4f);
    Press(CashOut(), "TixianClose");

    RunSeconds(300 - 66);
    EXPECT_FALSE(Uis().isShowingAny());
    RunSeconds(2);
    ASSERT_TRUE(Uis().isShowing<HongbaoWin>());
    EXPECT_EQ(TextOf(Packet(), "Amount"), "1.5元");
    Press(Packet(), "HongbaoClaim");
    Press(CashOut(), "TixianClose");
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TimeNodes(), 2);
    RunSeconds(30);
    EXPECT_FALSE(Uis().isShowingAny()) << "nothing more that day";
    Time::SetScale(1);
}

TEST_F(RedPackets, ANewDayStartsBothCountsOver)
{
    TwoNodes();
    Calendar::Set(*DateTime::Parse("2030-06-15 23:59:50"));
    Store(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":20,"gotNewUserHongbao":true})");
    Store(HongBaoTimeData::SAVE_KEY,
          R"({"_timeNodes":2,"__totleSecondTime":500,"StartTimeData":"2030-06-15 00:00:00"})");
    Check();
    RunSeconds(9.05f);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TotleSecondTime(), 509);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TimeNodes(), 2);
    RunSeconds(1);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TotleSecondTime(), 0) << "the first second of the new day";
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TimeNodes(), 0);
    EXPECT_EQ(HongBaoTimeData::inst().StartTimeData, "2030-06-16 00:00:00");
    RunSeconds(60);
    EXPECT_TRUE(Uis().isShowing<HongbaoWin>()) << "the first node is due again";
}

TEST_F(RedPackets, UnreadableStoredDataGivesAWarningAndAFreshStart)
{
    TwoNodes();
    Calendar::Set(*DateTime::Parse("2030-06-15 12:00:00"));
    Store(HongbaoData::SAVE_KEY, "{\"hongbaoAmount\":");
    Store(HongBaoTimeData::SAVE_KEY,
          R"({"_timeNodes":1,"__totleSecondTime":70,"StartTimeData":"15.06.2030 ??"})");
    Check();
    EXPECT_EQ(TakeWarnings().size(), 1u) << "the packets' record";
    EXPECT_TRUE(Uis().isShowing<HongbaoWin>()) << "a new record: the new player's packet";
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 0);
    Uis().HideAll();

    // A day that does not read counts as today: the day's progress stays.
    RunSeconds(1.05f);
    EXPECT_EQ(TakeWarnings().size(), 1u) << "the day";
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TotleSecondTime(), 71);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->TimeNodes(), 1);
    EXPECT_EQ(HongBaoTimeData::inst().StartTimeData, "2030-06-15 00:00:00");

    Store(HongBaoTimeData::SAVE_KEY, "[1,2");
    Restart();
    GameScenes::RegisterHongbaoResources();
    EXPECT_EQ(HongBaoTimeData::inst().__totleSecondTime, 0);
    EXPECT_EQ(HongBaoTimeData::inst().StartTimeData, "000");
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(RedPackets, TheProgressReadsHoursOnlyWhenThereAreAny)
{
    for (const auto& [seconds, text] : {std::pair{40, "0分40秒"}, {65, "1分5秒"}, {3725, "1时2分5秒"}})
        EXPECT_EQ(HongBaoProgress::FormatTime(
                      seconds, Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>().get()),
                  text);
}

TEST_F(RedPackets, TheCanvasStandsAboveEveryOther)
{
    AddPanel("High").Add<Ui::Canvas>().SetSortingOrder(4000);
    Check();
    RunFrames(1);
    EXPECT_EQ(Uis().GetEntity().Get<Ui::Canvas>()->SortingOrder(), 4001);
}

} // namespace

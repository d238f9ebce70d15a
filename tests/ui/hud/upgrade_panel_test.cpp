/*
 * Loads levels with chosen gems and upgrade levels and checks what the two upgrade items offer,
 * what they cost and what a press changes. The items are checked after a load, so a test fills the
 * model before it calls LoadLevel. A press goes through a real tap on the item and ends in a
 * purchase, in a rewarded video or in nothing. The journal, the model and the stored player state
 * are then compared with the result that the prices call for.
 */
#include "game/services/storage_util.h"
#include "ui/hud/pre_run_test.h"

#include <limits>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::DataTypes;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

class UpgradePanel : public PreRun {
protected:
    UpgradeButtonsView& panel() { return View<UpgradeButtonsView>(); }
    UpgradeItemView& kick() { return panel().KickItem(); }
    UpgradeItemView& multiplier() { return panel().MultiplierItem(); }

    /// "ahtf" for affordable, free for a video, tooltip, hand.
    static std::string StateOf(UpgradeItemView& item)
    {
        // A dash stands for a flag that is off: "a-th" is affordable with tooltip and hand but
        // without a video, and "-f--" is offered for a video alone.
        return std::string(item.IsShownAvailable() ? "a" : "-") + (item.IsAvailableForAds ? "f" : "-") +
               (item.IsTooltipEnabled ? "t" : "-") + (item.IsHandEnabled ? "h" : "-");
    }

    void Press(UpgradeItemView& item) { Tap(CentreOf(item.GetEntity())); }
};

TEST_F(UpgradePanel, ANewPlayerStartsAtTheSettingsMultiplierLevelAndSeesNoItemsOnTheFirstLevel)
{
    Start();
    EXPECT_EQ(model.MultiplierLevel, 2);
    LoadLevel();
    EXPECT_TRUE(panel().GetEntity().IsActiveSelf());
    EXPECT_FALSE(kick().GetEntity().IsActiveSelf());
    EXPECT_FALSE(multiplier().GetEntity().IsActiveSelf());
    // Kick level 0 costs 100; multiplier level 2 is worth 1.2 and costs 200 × 1.104 × 1.116 to the 5.
    EXPECT_EQ(kick().Value(), "等级 1");
    EXPECT_EQ(kick().Price(), "100");
    EXPECT_EQ(multiplier().Value(), "X1.2");
    // 200 × 1.104 × 1.116 is about 246.4, which comes down to 245 as a multiple of 5.
    EXPECT_EQ(multiplier().Price(), "245");
}

TEST_F(UpgradePanel, AffordabilityOffersTooltipsAndHands)
{
    struct Case {
        int balance;
        int kickLevel;
        bool wallReached;
        std::string kick;
        std::string multiplier;
    };
    // Kick level 0 costs 100 and level 4 costs 165; the multiplier (level 2) costs 245.
    const Case cases[] = {
        {100, 0, false, "a--h", "----"}, // exactly the price: affordable, and no video
        {300, 0, false, "a--h", "a--h"}, // three times the price is not more than it: no tooltip
        {301, 0, false, "a-th", "a---"}, // the kick tooltip takes the multiplier's hand
        {50, 4, false, "-f--", "----"},  // the multiplier is free for a video only from kick level 5
        {50, 5, false, "-f--", "-f--"},
        {250, 0, true, "a---", "a-th"}, // after the record wall the panel points at the multiplier
    };
    Start();
    // Past the first level, on which the items stay hidden.
    model.Level = 1;
    for (const Case& c : cases) {
        model.GemsBalance = c.balance;
        model.KickLevel = c.kickLevel;
        // Set again for each case, because the panel clears the flag when the level loads.
        model.IsWallWasReached = c.wallReached;
        LoadLevel();
        EXPECT_EQ(StateOf(kick()), c.kick) << c.balance << " gems, kick level " << c.kickLevel;
        // In the wall case 250 gems are far below three times 245, yet the multiplier has its
        // tooltip: the wall decides there, not the balance.
        EXPECT_EQ(StateOf(multiplier()), c.multiplier) << c.balance << " gems, kick level " << c.kickLevel;
        EXPECT_FALSE(model.IsWallWasReached) << "the panel clears it";
    }

    // Same gems and kick level as the case that gave "-f--" twice, so the missing video is the one
    // difference.
    Ready({});
    model.GemsBalance = 50;
    model.KickLevel = 5;
    LoadLevel();
    EXPECT_EQ(StateOf(kick()), "----") << "no video ready, no offer";
}

TEST_F(UpgradePanel, BuyingTheKickSavesTheLoweredBalanceWithTheNewLevel)
{
    Start();
    model.Level = 1;
    // More than three times the kick's price of 100, so the tooltip is on before the purchase. The
    // 250 gems left then cover the multiplier's 245 as well.
    model.GemsBalance = 350;
    LoadLevel();
    journal.Take();
    Press(kick());
    EXPECT_EQ(journal.Take(), Texts({"ButtonClicked", "GemsSpent 100", "UpgradeKick"}));
    EXPECT_EQ(model.KickLevel, 1);
    EXPECT_EQ(model.GemsBalance, 250);
    // Read back from storage, not from the model: a save made before the gems were taken would
    // show 350 here.
    const auto stored = Game::Services::StorageUtil::LoadData<PlayerStateData>("PlayerState");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->KickLevel, 1);
    EXPECT_EQ(stored->GemsBalance, 250);
    // The label is one above the stored level, so level 1 reads as 2.
    EXPECT_EQ(kick().Value(), "等级 2");
    EXPECT_EQ(kick().Price(), "110");
    EXPECT_FALSE(kick().IsTooltipEnabled) << "the suggestion goes once it is bought";

    Press(multiplier());
    EXPECT_EQ(journal.Take(), Texts({"GemsSpent 245", "UpgradeMultiplier"})) << "no click event of its own";
    EXPECT_EQ(model.MultiplierLevel, 3);
    EXPECT_EQ(multiplier().Value(), "X1.3");

    // Five gems are left, and kick level 1 is below the 5 from which the multiplier is offered for
    // a video.
    Press(multiplier());
    EXPECT_EQ(journal.Take(), Texts()) << "short of gems and no video on offer: nothing";
}

TEST_F(UpgradePanel, AFreeUpgradeNeedsTheWholeVideo)
{
    Start();
    model.Level = 1;
    model.GemsBalance = 10;
    LoadLevel();
    ASSERT_TRUE(kick().IsAvailableForAds);
    // The video broken off comes first: it must leave the level at 0 and the offer open, or the
    // second press would find nothing to start.
    for (bool watched : {false, true}) {
        Press(kick());
        ASSERT_TRUE(host->Shown().contains("upgrade_dj_mfzs"));
        host->Finish("upgrade_dj_mfzs", watched);
        RunFrames(2);
        EXPECT_EQ(model.KickLevel, watched ? 1 : 0);
    }
    EXPECT_EQ(model.GemsBalance, 10) << "a free upgrade costs no gems";
}

TEST_F(UpgradePanel, PricesPastTheLargestIntStayThere)
{
    // The largest int is only about 7.4 % above this base, so the growth of a high level passes it
    // and the price has to be held there.
    upgrades.KickPriceBase = 2e9f;
    Start();
    model.Level = 1;
    // Five levels past the maximum, to reach the price with a level outside the normal range.
    model.KickLevel = PlayerStateData::MaxUpgradeLevel + 5;
    model.GemsBalance = std::numeric_limits<int>::max();
    LoadLevel();
    EXPECT_EQ(kick().Price(), "2147.5 M");
    EXPECT_TRUE(kick().IsShownAvailable()) << "the largest balance pays the largest price";
    Press(kick());
    // The charge equals the balance exactly, so the subtraction ends at zero and does not wrap.
    EXPECT_EQ(model.GemsBalance, 0);
}

TEST_F(UpgradePanel, SlidesOutWhenTheRunStarts)
{
    Start();
    model.Level = 1;
    LoadLevel();
    Send(LevelEvents::Started);
    RunSeconds(0.2f);
    EXPECT_TRUE(panel().GetEntity().IsActiveSelf()) << "still sliding";
    // 0.7 s after the start in all, by which time the slide is over and the panel is switched off.
    RunSeconds(0.5f);
    EXPECT_FALSE(panel().GetEntity().IsActiveSelf());
    Send(LevelEvents::Restart);
    EXPECT_TRUE(panel().GetEntity().IsActiveSelf());
}

} // namespace

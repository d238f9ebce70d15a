/*
 * Drives the gem balance through events and checks that three places come to agree: the model's
 * value, the number on the view and the copy in storage. Each test begins from a loaded level with
 * 500 gems and an empty journal, so the journal holds just what the test caused. Flown rewards
 * reach the model late, while road gems and purchases change it inside the dispatch. After a flown
 * reward or a purchase the shown number counts towards the model, so those tests let time run
 * before they compare the two.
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

constexpr int Largest = std::numeric_limits<int>::max();

class Balance : public PreRun {
protected:
    Balance()
    {
        // The balance must be in the model before Start, and the journal is emptied last, so that
        // events raised while loading stay out of the exact lists the tests compare.
        model.GemsBalance = 500;
        Start();
        LoadLevel();
        journal.Take();
    }

    BalanceView& view() { return View<BalanceView>(); }

    static int Stored()
    {
        // With nothing saved the default state is read instead, so a test that expects 0 here is
        // checking that no save took place.
        return Game::Services::StorageUtil::LoadData<PlayerStateData>("PlayerState")
            .value_or(PlayerStateData())
            .GemsBalance;
    }

    int ActiveGems()
    {
        int count = 0;
        for (const auto& gem : view().GetEntity().Find("FlyingGems")->Children())
            count += gem->IsActiveSelf();
        return count;
    }
};

TEST_F(Balance, ARewardFliesAllItsGemsAndIsCreditedOnlyAfterTheFlight)
{
    // The second pass builds on the first: 500 + 1 = 501, then 501 + 10000 = 10501.
    for (int amount : {1, 10000}) {
        const int before = model.GemsBalance;
        Send(Events::ClaimRewards, ClaimRewardsData(RewardType::Gems, amount, {200, 900, 0}));
        RunFrames(1);
        EXPECT_EQ(ActiveGems(), 10) << "the same gems whatever the amount";
        EXPECT_EQ(model.GemsBalance, before) << "nothing is credited while the gems fly";
        ASSERT_TRUE(RunUntil([&] { return model.GemsBalance != before; }, 5));
        EXPECT_EQ(model.GemsBalance, before + amount);
        EXPECT_EQ(Stored(), before + amount) << "saved at once";
        RunSeconds(2);
        EXPECT_EQ(view().CurrentBalance(), before + amount) << "the number has counted up to it";
        const Texts heard = journal.Take();
        EXPECT_EQ(std::ranges::count(heard, "BalanceCounting"), 10) << "one tick for each gem landed";
        EXPECT_EQ(std::ranges::count(heard, "BalanceUpdated"), 1);
    }
    Send(LevelEvents::Restart);
    EXPECT_EQ(ActiveGems(), 0);
}

TEST_F(Balance, OtherRewardsChangeNothing)
{
    Send(Events::ClaimRewards, ClaimRewardsData(RewardType::Keys, 3, {}));
    Send(Events::CollectClaimGems, ClaimRewardsData(RewardType::Skin, 3, {}));
    RunSeconds(3);
    EXPECT_EQ(model.GemsBalance, 500);
    EXPECT_EQ(ActiveGems(), 0);
    EXPECT_EQ(journal.Take(), Texts());
}

TEST_F(Balance, SumsStopAtTheLargestInt)
{
    // 500 more than the largest int would overflow, so the sum has to stop at 2147483647, shown in
    // millions with one decimal.
    Send(Events::CollectClaimGems, ClaimRewardsData(RewardType::Gems, Largest, {}));
    EXPECT_EQ(model.GemsBalance, Largest) << "road gems are added and saved at once";
    EXPECT_EQ(Stored(), Largest);
    EXPECT_EQ(view().Text(), "2147.5 M");
    Send(Events::ClaimRewards, ClaimRewardsData(RewardType::Gems, 1000, {}));
    RunSeconds(4);
    EXPECT_EQ(model.GemsBalance, Largest);
    EXPECT_EQ(view().CurrentBalance(), Largest);

    // Five above the smallest int less 10 would pass the lower end by 5, so the result stays on
    // the minimum.
    model.GemsBalance = std::numeric_limits<int>::min() + 5;
    Send(Events::GemsSpent, 10);
    EXPECT_EQ(model.GemsBalance, std::numeric_limits<int>::min());
}

TEST_F(Balance, APurchaseLowersAtOnceAndASecondStopsTheFirstCountDown)
{
    Send(Events::GemsSpent, 100);
    EXPECT_EQ(model.GemsBalance, 400) << "lowered inside the dispatch";
    // Long enough for the count-down to have left 500 and too short for it to reach 400, so the
    // second purchase interrupts it.
    RunSeconds(0.5f);
    const int midway = view().CurrentBalance();
    EXPECT_GT(midway, 400);
    EXPECT_LT(midway, 500);
    Send(Events::GemsSpent, 50);
    EXPECT_EQ(model.GemsBalance, 350);
    RunSeconds(1.1f);
    EXPECT_EQ(view().CurrentBalance(), 350) << "the count-down ends on the model's value";
    EXPECT_EQ(journal.Take(), Texts({"GemsSpent 100", "GemsSpent 50", "BalanceUpdated"}))
        << "only the second one announces itself";
    EXPECT_EQ(Stored(), 0) << "the buyer saves, not the counter";
}

TEST_F(Balance, ShowsFromTheLoadUntilTheRunAndAgainForGems)
{
    Entity& entity = view().GetEntity();
    RunSeconds(0.5f);
    EXPECT_TRUE(entity.IsActiveSelf());
    Send(LevelEvents::Started);
    RunSeconds(0.5f);
    EXPECT_FALSE(entity.IsActiveSelf());
    Send(Events::CollectClaimGems, ClaimRewardsData(RewardType::Gems, 1, {}));
    RunSeconds(0.5f);
    EXPECT_TRUE(entity.IsActiveSelf());
    EXPECT_EQ(view().Text(), "501");
    Send(Events::BossReached);
    RunSeconds(0.5f);
    EXPECT_FALSE(entity.IsActiveSelf());
}

} // namespace

/*
 * Exercises SkinShopModel from its first set-up through wearing, saving and reloading, then the
 * unlock arithmetic and joined skin list of SkinShopSettings. Initialize takes the catalogue sizes
 * and writes a first-run record if the store holds no readable one; it doesn't load an existing
 * one. LoadPlayerState does that, fitting the stored lists and indices to those sizes, which is
 * why the tests call Initialize first. Changes made through the equip and take-off methods are
 * saved at once, while a field assigned directly waits for the next save.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "support/engine_test.h"

#include <set>

using namespace Engine;
using namespace Game::Features::SkinShop;
using Game::Features::SkinShop::DataTypes::SkinShopItemState;
using Game::Features::SkinShop::DataTypes::SkinShopSkinType;

namespace {

// In the stored lists these states are the numbers 0 for Locked, 1 for Unlocked, 2 for Bought and
// 3 for Equipped.
constexpr auto Locked = SkinShopItemState::Locked;
constexpr auto Unlocked = SkinShopItemState::Unlocked;
constexpr auto Bought = SkinShopItemState::Bought;
constexpr auto Equipped = SkinShopItemState::Equipped;

class SkinShopModelTest : public Testing::EngineTest {
protected:
    static std::string Stored() { return Preferences::GetString(SkinShopModel::ShopStateKey); }
    static void Store(const std::string& text) { Preferences::SetString(SkinShopModel::ShopStateKey, text); }

    /// As the shop sets it up: 10 common hats, 3 premium, the no-egg slot and 4 eggs, codes of 6 digits.
    static SkinShopModel Initialized()
    {
        SkinShopModel model;
        model.Initialize(10, 3, 5, 6);
        return model;
    }
};

TEST_F(SkinShopModelTest, AFirstRunCanBuyEveryHatAndOwnsOnlyTheNoEggSlot)
{
    const SkinShopModel model = Initialized();

    EXPECT_EQ(model.ItemStates, std::vector<SkinShopItemState>(10, Unlocked));
    EXPECT_EQ(model.PremiumItemStates, std::vector<SkinShopItemState>(3, Unlocked));
    EXPECT_EQ(model.EggsStates, (std::vector<SkinShopItemState>{Unlocked, Locked, Locked, Locked, Locked}));
    EXPECT_EQ(model.UnlockRedeemNumbers, std::vector<int>(6, -1));
    EXPECT_EQ(model.ActiveSkin, -1);
    EXPECT_EQ(model.EquipEggs, 0);
    EXPECT_EQ(model.UnlockingEggs, -1);
    // False while all three premium hats are Unlocked, and true in a later test where all three
    // are Locked: the method looks for hats still locked, not for ones ready to wear.
    EXPECT_FALSE(model.HasAvailablePremiumSkins());
    // AllItemStates is the common list followed by the premium one, 10 + 3 = 13 entries. The whole
    // text is compared, so the names and order of the members are fixed as well.
    EXPECT_EQ(Stored(),
              R"({"ActiveSkin":-1,"ActiveSkinType":0,"BoughtSkins":0,"UnlockedSkins":0,)"
              R"("UnlockProgress":0.0,"ItemStates":[1,1,1,1,1,1,1,1,1,1],"PremiumItemStates":[1,1,1],)"
              R"("AllItemStates":[1,1,1,1,1,1,1,1,1,1,1,1,1],"UnlockRedeemNumbers":[-1,-1,-1,-1,-1,-1],)"
              R"("EquipEggs":0,"UnlockingEggs":-1,"EggsStates":[1,0,0,0,0]})");
}

TEST_F(SkinShopModelTest, AStoredRecordIsNotSetUpAgainAndComesBackAfterARestart)
{
    SkinShopModel first = Initialized();
    first.SetSkinEquipped(SkinShopSkinType::Premium, 2);
    // A plain assignment, stored only because SetEggEquipped saves after it. With the two lines
    // swapped, the restarted model would not see the 1.
    first.BoughtSkins = 1;
    // Egg 3 is still Locked here and is equipped all the same: the method does not ask whether the
    // egg was unlocked.
    first.SetEggEquipped(3);

    SkinShopModel restarted = Initialized();
    EXPECT_EQ(restarted.ActiveSkin, -1) << "Initialize leaves loading to LoadPlayerState";
    restarted.LoadPlayerState();
    EXPECT_EQ(restarted.ActiveSkin, 2);
    EXPECT_EQ(restarted.ActiveSkinType, SkinShopSkinType::Premium);
    EXPECT_EQ(restarted.BoughtSkins, 1);
    EXPECT_EQ(restarted.GetItemState(SkinShopSkinType::Premium, 2), Equipped);
    EXPECT_EQ(restarted.EquipEggs, 3);
    EXPECT_EQ(restarted.GetEggState(3), Equipped);
    EXPECT_EQ(restarted.AllItemStates.size(), 13u);
    // Premium hat 2 sits behind the 10 common ones, at 10 + 2 = 12.
    EXPECT_EQ(restarted.AllItemStates[12], Equipped);
}

TEST_F(SkinShopModelTest, WearingAndTakingOffLeaveHatsBoughtAndEggsUnlocked)
{
    SkinShopModel model = Initialized();
    model.SetSkinEquipped(SkinShopSkinType::Common, 1);
    // One hat is worn at a time across both lists, so equipping a premium hat puts the common one
    // back to Bought.
    model.SetSkinEquipped(SkinShopSkinType::Premium, 0);
    EXPECT_EQ(model.GetItemState(SkinShopSkinType::Common, 1), Bought);
    EXPECT_EQ(model.GetItemState(SkinShopSkinType::Premium, 0), Equipped);

    model.TakeOffActiveSkin();
    EXPECT_EQ(model.ActiveSkin, -1);
    EXPECT_EQ(model.GetItemState(SkinShopSkinType::Premium, 0), Bought);
    model.TakeOffActiveSkin();
    EXPECT_EQ(model.GetItemState(SkinShopSkinType::Premium, 0), Bought) << "nothing worn: nothing changes";

    // Eggs have no Bought step on this path: an egg taken off goes back to Unlocked, and EquipEggs
    // to 0, the no-egg slot, where hats use -1.
    model.EggsStates[2] = Unlocked;
    model.SetEggEquipped(2);
    model.TakeOffActiveEgg();
    EXPECT_EQ(model.GetEggState(2), Unlocked);
    EXPECT_EQ(model.EquipEggs, 0);

    SkinShopModel reloaded = Initialized();
    reloaded.LoadPlayerState();
    EXPECT_EQ(reloaded.GetItemState(SkinShopSkinType::Premium, 0), Bought) << "every change is saved";
}

TEST_F(SkinShopModelTest, StoredListsAreFittedToTheCatalogue)
{
    // 8 common hats stored, the catalogue has 10; 5 premium stored for 3; 2 egg slots for 5; 3 digits for 6.
    Store(
        R"({"ActiveSkin":4,"ActiveSkinType":0,"ItemStates":[0,2,2,0,3,0,1,1],"PremiumItemStates":[0,0,0,2,2],)"
        R"("UnlockRedeemNumbers":[4,-1,7],"EggsStates":[1,1]})");
    SkinShopModel model = Initialized();
    model.LoadPlayerState();

    // The eight stored states are kept and the two hats added since are Unlocked, as on a first
    // run.
    EXPECT_EQ(model.ItemStates,
              (std::vector<SkinShopItemState>{Locked, Bought, Bought, Locked, Equipped, Locked, Unlocked,
                                              Unlocked, Unlocked, Unlocked}));
    // The list is cut at its end, so the two Bought entries beyond the third go and three Locked
    // ones stay.
    EXPECT_EQ(model.PremiumItemStates, (std::vector<SkinShopItemState>{Locked, Locked, Locked}));
    EXPECT_TRUE(model.HasAvailablePremiumSkins());
    // Slots added to the eggs start Locked, unlike added hats.
    EXPECT_EQ(model.EggsStates, (std::vector<SkinShopItemState>{Unlocked, Unlocked, Locked, Locked, Locked}));
    EXPECT_EQ(model.UnlockRedeemNumbers, (std::vector<int>{4, -1, 7, -1, -1, -1}));
    EXPECT_EQ(model.ActiveSkin, 4);
}

TEST_F(SkinShopModelTest, AnIndexOrStateOutOfRangeReadsAsItsFirstRunValueAndTheRestIsKept)
{
    struct Case {
        const char* stored;
        int activeSkin;
        int equipEggs;
        int unlockingEggs;
    };
    // ActiveSkin is checked against the list its type names: premium 2 fits a list of three, while
    // 3 does not, though it would fit the ten common hats. Type 7 names no list, so no index is
    // valid with it. Egg slots run from 0 to 4; a bad EquipEggs becomes 0 and a bad UnlockingEggs
    // -1. BoughtSkins is 5 in each row to show that one bad member doesn't discard the others.
    const Case cases[] = {
        {R"({"ActiveSkin":10,"BoughtSkins":5})", -1, 0, -1},
        {R"({"ActiveSkin":2,"ActiveSkinType":1,"BoughtSkins":5})", 2, 0, -1},
        {R"({"ActiveSkin":3,"ActiveSkinType":1,"BoughtSkins":5})", -1, 0, -1},
        {R"({"ActiveSkin":1,"ActiveSkinType":7,"BoughtSkins":5})", -1, 0, -1},
        {R"({"ActiveSkin":-5,"BoughtSkins":5})", -1, 0, -1},
        {R"({"EquipEggs":5,"UnlockingEggs":4,"BoughtSkins":5})", -1, 0, 4},
        {R"({"EquipEggs":-1,"UnlockingEggs":-2,"BoughtSkins":5})", -1, 0, -1},
        {R"({"EquipEggs":4,"UnlockingEggs":5,"BoughtSkins":5})", -1, 4, -1},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        SkinShopModel model = Initialized();
        model.LoadPlayerState();
        EXPECT_EQ(model.ActiveSkin, c.activeSkin) << c.stored;
        EXPECT_EQ(model.EquipEggs, c.equipEggs) << c.stored;
        EXPECT_EQ(model.UnlockingEggs, c.unlockingEggs) << c.stored;
        EXPECT_EQ(model.BoughtSkins, 5) << c.stored;
    }

    Store(
        R"({"ItemStates":[9,-1,2],"EggsStates":[6,2,0],"UnlockRedeemNumbers":[10,-2,3,9],"BoughtSkins":5})");
    // Each bad entry is replaced on its own. States 9 and -1 become Unlocked, and the numbers 10
    // and -2 become -1 because a digit lies between 0 and 9; the good entries beside them stay.
    SkinShopModel model = Initialized();
    model.LoadPlayerState();
    EXPECT_EQ(model.ItemStates[0], Unlocked);
    EXPECT_EQ(model.ItemStates[1], Unlocked);
    EXPECT_EQ(model.ItemStates[2], Bought);
    EXPECT_EQ(model.EggsStates[0], Unlocked);
    EXPECT_EQ(model.EggsStates[1], Bought);
    EXPECT_EQ(model.UnlockRedeemNumbers, (std::vector<int>{-1, -1, 3, 9, -1, -1}));
    // With the index mended, wearing another hat writes inside the lists.
    model.SetSkinEquipped(SkinShopSkinType::Common, 0);
    EXPECT_EQ(model.GetItemState(SkinShopSkinType::Common, 0), Equipped);
}

TEST_F(SkinShopModelTest, AnUnreadableRecordIsSetUpAfreshAndReadsAsNothing)
{
    Store("{not json");
    // Text that cannot be parsed counts as no record, so Initialize overwrites it with a first-run
    // one.
    SkinShopModel model = Initialized();
    EXPECT_EQ(model.ItemStates.size(), 10u);
    EXPECT_NE(Stored(), "{not json");

    // A marker held in memory: neither loading an unreadable text nor copying from null may change
    // it.
    model.ActiveSkin = 2;
    Store("{not json");
    model.LoadPlayerState();
    model.CopyFrom(nullptr);
    EXPECT_EQ(model.ActiveSkin, 2);
}

TEST_F(SkinShopModelTest, ARandomLockedEggIsDrawnFromTheLockedOnes)
{
    SkinShopModel model = Initialized();
    model.EggsStates = {Unlocked, Unlocked, Locked, Unlocked, Locked};
    // A fixed seed makes the 40 draws the same in each run.
    Random::Reseed(3);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(model.GetRandomLockEggs());
    EXPECT_EQ(drawn, (std::set<int>{2, 4}));

    model.EggsStates = {Unlocked, Equipped, Unlocked};
    // With nothing locked the answer is -1, since 0 would be a real slot.
    EXPECT_EQ(model.GetRandomLockEggs(), -1);

    model.UnlockingEggs = 2;
    model.UnlockRedeemNumbers = {1, -1, 5};
    // Clears the egg being unlocked and resets every digit to -1, keeping the list's length.
    model.RedeemSucc();
    EXPECT_EQ(model.UnlockingEggs, -1);
    EXPECT_EQ(model.UnlockRedeemNumbers, (std::vector<int>{-1, -1, -1}));
}

TEST(SkinShopSettingsTest, UnlockIncrementsRoundTheLevelsHalvesToEven)
{
    SkinShopSettings settings;
    // Progress from 0 to 1 moves the number of levels from 3 to 6, and the increment is one over
    // that number plus 0.00001. Halfway, 4.5 rounds to the even 4, giving 0.25 + 0.00001.
    settings.LevelsToUnlockRange = {3, 6};
    EXPECT_FLOAT_EQ(settings.GetUnlockIncrement(0.0f), 1.0f / 3 + 0.00001f);
    EXPECT_FLOAT_EQ(settings.GetUnlockIncrement(0.5f), 0.25001f) << "4.5 rounds to 4";
    EXPECT_FLOAT_EQ(settings.GetUnlockIncrement(1.0f), 1.0f / 6 + 0.00001f);
    // Three increments make about 1.00003. Without the small addition, float rounding could leave
    // the sum just under 1 after the last level.
    EXPECT_GE(3 * settings.GetUnlockIncrement(0.0f), 1.0f);

    settings._commonSkins = {{.Name = "A"}, {.Name = "B"}};
    settings._premiumSkins = {{.Name = "P"}};
    EXPECT_EQ(settings.GetSkinData(SkinShopSkinType::Premium, 0).Name, "P");
    ASSERT_EQ(settings.Skins().size(), 3u);
    // Common skins come first in the joined list, so the first premium one has index 2.
    EXPECT_EQ(settings.Skins()[2].Name, "P");
}

} // namespace

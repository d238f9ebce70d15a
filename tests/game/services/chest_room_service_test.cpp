#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/services/chest_room_service.h"
#include "game/services/chest_room_skin_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Game::Features::ChestRoom;
using namespace Game::Features::ChestRoom::DataTypes;
using namespace Game::Features::ChestRoom::Services;
using Game::Constants::RewardType;
using Game::Features::SkinShop::SkinShopItemData;
using Game::Features::SkinShop::SkinShopModel;
using Game::Features::SkinShop::SkinShopSettings;
using Game::Features::SkinShop::DataTypes::SkinShopItemState;
using Plugins::Corvix::Formatters::IntRoundingRule;

namespace {

class FixedMultiplier : public IChestRoomMultiplierProvider {
public:
    float GetMultiplier() const override { return multiplier; }
    float multiplier = 1.5f;
};

constexpr auto Locked = SkinShopItemState::Locked;
constexpr auto Unlocked = SkinShopItemState::Unlocked;

/// The room's draws over a hat catalogue of four premium hats, offered in the order 2, 0, 3, 1.
struct Room {
    Room()
    {
        settings._gemsRegularPrizeRange = {20, 60};
        settings._gemsBestPrizeRange = {200, 350};
        settings._gemsBestPrizeSprite = {"best_gems"};
        settings._firstIterationWinIndex = 2;
        settings._bestPrizeWinIndices = {4, 3};
        settings.GemsRoundingRule = IntRoundingRule({{.MinValue = 0, .Divider = 5}});
        for (const char* name : {"A", "B", "C", "D"})
            shopSettings._premiumSkins.push_back(SkinShopItemData{.Sprite = {std::string("hats/") + name}});
        shopSettings.PremiumSkinIndices = {2, 0, 3, 1};
        shop.PremiumItemStates.assign(4, Unlocked);
    }

    /// The prizes of a whole visit of nine openings, as the room asks for them.
    std::vector<ChestRoomPrizeData> Visit()
    {
        model.ChestsOpened = 0;
        model.IsBestPrizeClaimed = false;
        service.ResetRandomizers();
        std::vector<ChestRoomPrizeData> prizes;
        for (int i = 0; i < 9; ++i) {
            prizes.push_back(service.GetPrize());
            model.IsBestPrizeClaimed |= prizes.back().IsBestPrize;
            ++model.ChestsOpened;
        }
        return prizes;
    }

    ChestRoomModel model;
    ChestRoomSettings settings;
    SkinShopModel shop;
    SkinShopSettings shopSettings;
    ChestRoomSkinProvider skins{shop, shopSettings};
    FixedMultiplier multiplier;
    ChestRoomService service{model, settings, skins, multiplier};
};

TEST(ChestRoomService, TheFirstVisitHidesTheBestPrizeInItsSecondOpeningAsThePreviewShowed)
{
    Room room;
    const ChestRoomPrizeData preview = room.service.GetBestPrize();
    const std::vector<ChestRoomPrizeData> prizes = room.Visit();
    for (size_t i = 0; i < prizes.size(); ++i)
        EXPECT_EQ(prizes[i].IsBestPrize, i == 1) << "opening " << i + 1;
    EXPECT_EQ(prizes[1], preview);
    EXPECT_EQ(room.service.GetBestPrize(), preview) << "the same within the visit";
    EXPECT_FALSE(room.service.IsSkinClaimed());

    // A later visit: the opening the list gives for its count, once.
    room.model.Iteration = 3;
    const std::vector<ChestRoomPrizeData> later = room.Visit();
    EXPECT_EQ(std::ranges::count_if(later, &ChestRoomPrizeData::IsBestPrize), 1);
    EXPECT_TRUE(later[2].IsBestPrize) << "{4, 3} looped by 3 gives the third opening";
}

TEST(ChestRoomService, PrizesAreTheRawDrawTimesTheKickMultiplierRoundedByTheRule)
{
    Room room;
    room.multiplier.multiplier = 1.5f;
    for (const ChestRoomPrizeData& prize : room.Visit()) {
        EXPECT_EQ(prize.Type, RewardType::Gems);
        EXPECT_EQ(prize.Value % 5, 0) << prize.Value;
        EXPECT_EQ(prize.ValueString, std::to_string(prize.Value));
        if (prize.IsBestPrize) {
            // A new install has every premium hat: the best prize is gems of the best range.
            EXPECT_GE(prize.Value, 300);
            EXPECT_LE(prize.Value, 525);
            EXPECT_EQ(prize.Sprite.path, "best_gems");
        } else {
            EXPECT_GE(prize.Value, 30);
            EXPECT_LE(prize.Value, 90);
            EXPECT_FALSE(prize.Sprite);
        }
    }
}

TEST(ChestRoomService, EqualVisitsDrawEqualPrizesAndTheVisitCountChangesThem)
{
    Room first, second;
    first.model.Iteration = second.model.Iteration = 6;
    const std::vector<ChestRoomPrizeData> prizes = first.Visit();
    EXPECT_EQ(second.Visit(), prizes);
    EXPECT_EQ(first.Visit(), prizes) << "replayed after a reset";
    second.model.Iteration = 7;
    EXPECT_NE(second.Visit(), prizes);
}

TEST(ChestRoomService, ALockedPremiumHatIsTheBestPrizeAndTheHatPopupsIndex)
{
    Room room;
    room.shop.PremiumItemStates = {Locked, Unlocked, Locked, Locked};
    room.model.Iteration = 1;
    const ChestRoomPrizeData best = room.service.GetBestPrize();
    EXPECT_EQ(best.Type, RewardType::Skin);
    EXPECT_EQ(best.Value, 0);
    EXPECT_EQ(best.ValueString, "");
    // Candidates in offer order: 2, 0, 3 (hat 1 is the player's, at position 3 > 1, so not counted).
    EXPECT_EQ(room.service.GetSkinIndex(), 0);
    EXPECT_EQ(best.Sprite.path, "hats/A");
    room.Visit();
    EXPECT_TRUE(room.service.IsSkinClaimed());
}

TEST(ChestRoomService, ThePrizeHatSkipsTheHatsThePlayerHasAndWraps)
{
    Room room;
    struct Case {
        std::vector<SkinShopItemState> states;
        int iteration, index;
    };
    const Case cases[] = {
        {{Locked, Locked, Locked, Locked}, 0, 2},
        {{Locked, Locked, Locked, Locked}, 5, 0},
        // Hat 2 is owned and comes first in the order: it counts for every visit from the first, so
        // the first visit wraps back to the last candidate of 0, 3, 1.
        {{Locked, Locked, Unlocked, Locked}, 0, 1},
        {{Locked, Locked, Unlocked, Locked}, 1, 0},
        {{Locked, Locked, Unlocked, Locked}, 2, 3},
        {{Unlocked, Unlocked, Unlocked, Unlocked}, 3, 0},
    };
    for (const Case& c : cases) {
        room.shop.PremiumItemStates = c.states;
        EXPECT_EQ(room.skins.GetSkinIndex(c.iteration), c.index) << "visit " << c.iteration;
    }
    // An order that names a hat the catalogue lacks offers the others, and no sprite beyond the rows.
    room.shopSettings.PremiumSkinIndices = {9, 1};
    room.shop.PremiumItemStates.assign(4, Locked);
    EXPECT_EQ(room.skins.GetSkinIndex(0), 1);
    room.shopSettings._premiumSkins.clear();
    EXPECT_FALSE(room.skins.GetSkinSprite(0));
}

} // namespace

/*
 * Checks how a chest room's state is stored and which opening wins its best prize. The model tests
 * share one Preferences record, "ChestRoomModel", which saving writes and loading reads; the
 * settings test needs no storage.
 */
#include "engine/storage/preferences.h"
#include "game/data/chest_room_model.h"
#include "game/data/chest_room_settings.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Game::Features::ChestRoom;

namespace {

using ChestRoomModelTest = Testing::EngineTest;

TEST_F(ChestRoomModelTest, SavesFiveMembersAndReadsBackOnlyTheKeysAndTheVisits)
{
    ChestRoomModel saved;
    saved.KeysBalance = 2;
    saved.CachedKeysBalance = 1;
    saved.Iteration = 4;
    saved.ChestsOpened = 3;
    saved.IsBestPrizeClaimed = true;
    saved.SavePlayerState();
    EXPECT_EQ(
        Preferences::GetString("ChestRoomModel"),
        R"({"KeysBalance":2,"CachedKeysBalance":1,"Iteration":4,"ChestsOpened":3,"IsBestPrizeClaimed":true})");

    // Loading into a fresh model makes a skipped member show its default: 1, 3 and true were
    // saved, yet 0, 0 and false come back.
    ChestRoomModel loaded;
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.KeysBalance, 2);
    EXPECT_EQ(loaded.Iteration, 4);
    EXPECT_EQ(loaded.CachedKeysBalance, 0);
    EXPECT_EQ(loaded.ChestsOpened, 0);
    EXPECT_FALSE(loaded.IsBestPrizeClaimed);
}

TEST_F(ChestRoomModelTest, CountsBelowZeroReadAsZeroAndAnUnreadableRecordAsNothing)
{
    Preferences::SetString("ChestRoomModel", R"({"KeysBalance":-3,"Iteration":-1})");
    ChestRoomModel model;
    model.LoadPlayerState();
    EXPECT_EQ(model.KeysBalance, 0);
    EXPECT_EQ(model.Iteration, 0);

    Preferences::SetString("ChestRoomModel", R"({"KeysBalance":-3,"Iteration":5})");
    model.LoadPlayerState();
    EXPECT_EQ(model.Iteration, 5) << "the other field is kept";

    // The array is cut short, so it cannot be parsed; loading then leaves the members as they
    // were, and the 7 set beforehand survives.
    Preferences::SetString("ChestRoomModel", "[1,2");
    model.KeysBalance = 7;
    model.LoadPlayerState();
    EXPECT_EQ(model.KeysBalance, 7);
}

TEST(ChestRoomSettingsTest, TheBestPrizeOpeningFollowsTheVisitCount)
{
    ChestRoomSettings settings;
    settings._firstIterationWinIndex = 2;
    settings._bestPrizeWinIndices = {4, 7, 3};
    // Visit 0 has its own index. A later visit n takes entry n mod 3: visit 3 takes entry 0, which
    // is 4, and visit 5 takes entry 2, which is 3.
    EXPECT_TRUE(settings.IsBestPrize(0, 2));
    EXPECT_FALSE(settings.IsBestPrize(0, 4));
    EXPECT_TRUE(settings.IsBestPrize(1, 7));
    EXPECT_TRUE(settings.IsBestPrize(3, 4)) << "taken looped";
    EXPECT_TRUE(settings.IsBestPrize(5, 3));

    settings._bestPrizeWinIndices = {6};
    EXPECT_TRUE(settings.IsBestPrize(9, 6));
    // With an empty list there is no length to divide by, and the first opening, 0, wins.
    settings._bestPrizeWinIndices = {};
    EXPECT_TRUE(settings.IsBestPrize(9, 0));
    EXPECT_FALSE(settings.IsBestPrize(9, 1));
}

} // namespace

/*
 * Checks how part of GameModel is kept as one JSON text in the preferences under "PlayerState",
 * and how LoadPlayerState copes with text that is absent, damaged or out of range. Stored and
 * Store go round the model, so a test can see exactly what was written or plant text of its own.
 * Assigning a field saves nothing by itself: the tests rely on a call such as UpgradeMultiplier or
 * IncreaseLevelNumber to write the state out.
 */
#include "engine/core/calendar.h"
#include "engine/storage/preferences.h"
#include "game/data/game_model.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Game::Models;
using namespace Testing;

namespace {

class PlayerState : public EngineTest {
protected:
    static std::string Stored() { return Preferences::GetString("PlayerState"); }
    static void Store(const std::string& text) { Preferences::SetString("PlayerState", text); }

    /// A model as the game has it before loading: a new player starts on a multiplier level of its own.
    static GameModel Fresh()
    {
        GameModel model;
        // Differs from the 0 that a load gives to a missing member, so a test can tell a replaced
        // field from an untouched one.
        model.MultiplierLevel = 2;
        return model;
    }
};

TEST_F(PlayerState, SavesTheElevenMembersInOrderAndNothingOfTheRun)
{
    GameModel model;
    model.IsVibroDisabled = true;
    model.Level = 6;
    model.GemsBalance = 1250;
    model.KickLevel = 3;
    model.LastMaxMultiplier = 2.5f;
    model.LaunchFromDesktopDate = "2030-06-15 12:00:00";
    model.HeroLevel = 40;
    model.IsRageMode = true;
    // Saves everything assigned above and brings MultiplierLevel to the 1 in the expected text.
    // HeroLevel and IsRageMode belong to the run and must not appear there.
    model.UpgradeMultiplier();

    EXPECT_EQ(Stored(),
              R"({"IsNoAdsPurchased":false,"IsVibroDisabled":true,"IsSoundDisabled":false,)"
              R"("IsLimitedOfferShown":false,"Level":6,"GemsBalance":1250,"MultiplierLevel":1,)"
              R"("KickLevel":3,"LastMaxMultiplier":2.5,"LaunchFromDesktopDate":"2030-06-15 12:00:00",)"
              R"("GuideLevel":0})");
}

TEST_F(PlayerState, ASavedStateComesBackAfterARestart)
{
    GameModel saved;
    saved.IsSoundDisabled = true;
    saved.GemsBalance = 77;
    saved.GuideLevel = 2;
    // Brings Level to 1 and writes the three fields set above along with it.
    saved.IncreaseLevelNumber();
    Restart();

    GameModel loaded = Fresh();
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.Level, 1);
    EXPECT_TRUE(loaded.IsSoundDisabled);
    EXPECT_EQ(loaded.GemsBalance, 77);
    EXPECT_EQ(loaded.GuideLevel, 2);
    EXPECT_EQ(loaded.MultiplierLevel, 0) << "loading replaces all eleven fields";
    EXPECT_EQ(TakeInfos(), Texts{"Load player state..."});
}

TEST_F(PlayerState, MissingMembersTakeDefaultsAndUnknownOnesArePassedOver)
{
    // The unknown nested member stands before KickLevel, so the reader has to skip all of it to
    // reach the 4.
    Store(R"({"Level":9,"HeroLevel":30,"Future":{"a":[1,2]},"KickLevel":4})");
    GameModel model = Fresh();
    model.HeroLevel = 5;
    model.LoadPlayerState();
    EXPECT_EQ(model.Level, 9);
    EXPECT_EQ(model.KickLevel, 4);
    EXPECT_EQ(model.MultiplierLevel, 0);
    EXPECT_EQ(model.HeroLevel, 5) << "a run field is never read from the store";
    EXPECT_EQ(TakeWarnings(), Texts());
}

TEST_F(PlayerState, NothingStoredOrUnreadableTextCopiesNothing)
{
    struct Case {
        std::optional<std::string> text;
        bool warns;
    };
    for (const auto& [text, warns] : {Case{std::nullopt, false},
                                      {"", false},
                                      {"{\"Level\":", true},
                                      {"[1,2]", true},
                                      {R"({"Level":"four"})", true}}) {
        // Without this the absent case could read text left by an earlier test or row.
        Preferences::DeleteAll();
        if (text)
            Store(*text);
        GameModel model = Fresh();
        // Neither this 3 nor Fresh's 2 is a load default, so even a partial copy from a bad text
        // would show.
        model.Level = 3;
        model.LoadPlayerState();
        EXPECT_EQ(model.Level, 3) << text.value_or("(absent)");
        EXPECT_EQ(model.MultiplierLevel, 2) << text.value_or("(absent)");
        const Texts warnings = TakeWarnings();
        // Stops the test on a wrong count, because warnings[0] is read below.
        ASSERT_EQ(warnings.size(), warns ? 1u : 0u) << text.value_or("(absent)");
        if (warns)
            EXPECT_TRUE(warnings[0].starts_with("Can't load T from key \"PlayerState\": ")) << warnings[0];
    }
}

TEST_F(PlayerState, StoredNumbersThatCannotBePlayedAreMended)
{
    Store(R"({"Level":-7,"KickLevel":2147483647,"MultiplierLevel":-3,"GemsBalance":-20})");
    GameModel model;
    model.LoadPlayerState();
    EXPECT_EQ(model.Level, 0);
    EXPECT_EQ(model.KickLevel, GameModel::MaxUpgradeLevel);
    EXPECT_EQ(model.MultiplierLevel, 0);

    // A plain increment here would overflow a signed int, so the method has to stop at the top
    // value.
    model.Level = INT32_MAX;
    model.IncreaseLevelNumber();
    model.UpgradeKick();
    EXPECT_EQ(model.Level, INT32_MAX) << "the last level does not wrap round to a negative one";
    EXPECT_EQ(model.KickLevel, GameModel::MaxUpgradeLevel);
}

TEST_F(PlayerState, TheLoginDateIsTheLaunchThatLastSaved)
{
    GameModel model;
    model.LaunchFromDesktopDate = "2030-06-01 08:30:00";
    model.UpdateLoginDate();
    // The old launch date must be read before it is overwritten with the present time, or the
    // previous login would be lost.
    EXPECT_EQ(model.LoginDate.ToString(), "2030-06-01 08:30:00");
    EXPECT_EQ(model.LaunchFromDesktopDate, "2030-06-15 12:00:00") << "now, saved with the next save";
    EXPECT_EQ(Stored(), "") << "updating the date saves nothing";

    for (const char* unreadable : {"", "yesterday"}) {
        model.LaunchFromDesktopDate = unreadable;
        model.UpdateLoginDate();
        EXPECT_EQ(model.LoginDate, Calendar::Now()) << '"' << unreadable << '"';
    }
}

} // namespace

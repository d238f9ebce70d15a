/*
 * Saves records through the data service and checks them both by loading them again and by looking
 * at the preferences underneath. Each record is stored as JSON text under its full type name,
 * which is why the tests can read or plant text by key. A missing key gives a default record,
 * while malformed text raises an error.
 */
#include "engine/storage/preferences.h"
#include "framework/data/reward_data.h"
#include "framework/services/local_data_service.h"
#include "support/engine_test.h"

using namespace Corvix::Hyper::Game;
using namespace Engine;
using namespace Testing;

namespace {

namespace First {
struct Progress {
    // This string is the preference key. The two structs named Progress differ in it, so saving
    // one leaves the other alone.
    static constexpr std::string_view FullTypeName = "Kit.First.Progress";
    int Level = 0;
    std::vector<std::string> Seen;
    // Lets the tests compare whole records, including the list, with EXPECT_EQ.
    bool operator==(const Progress&) const = default;
    RECORD_FIELDS(Level, Seen)
};
} // namespace First

namespace Second {
struct Progress {
    static constexpr std::string_view FullTypeName = "Kit.Second.Progress";
    int Level = 0;
    RECORD_FIELDS(Level)
};
} // namespace Second

class LocalData : public EngineTest {
protected:
    Services::LocalDataService service;
};

TEST_F(LocalData, ASavedRecordLoadsEqualInTheSameRunUnderItsFullName)
{
    const First::Progress saved{.Level = 3, .Seen = {"a", "b"}};
    service.SaveData(saved);
    EXPECT_EQ(service.LoadData<First::Progress>(), saved);
    EXPECT_EQ(Preferences::GetString("Kit.First.Progress"), R"({"Level":3,"Seen":["a","b"]})");
}

TEST_F(LocalData, TypesOfOneSimpleNameKeepApart)
{
    service.SaveData(First::Progress{.Level = 1});
    service.SaveData(Second::Progress{.Level = 2});
    EXPECT_EQ(service.LoadData<First::Progress>().Level, 1);
    EXPECT_EQ(service.LoadData<Second::Progress>().Level, 2);
}

TEST_F(LocalData, AMissingKeyLoadsFreshWithoutWritingAndBadTextReachesTheCaller)
{
    EXPECT_EQ(service.LoadData<First::Progress>(), First::Progress());
    // Loading must not store the default it returned, or the key would exist from now on.
    EXPECT_FALSE(Preferences::HasKey("Kit.First.Progress"));

    // Planted directly under the service's key, since SaveData would write valid JSON.
    Preferences::SetString("Kit.First.Progress", "{not json");
    EXPECT_THROW((void)service.LoadData<First::Progress>(), JsonError);
}

TEST_F(LocalData, ClearingTheCacheDropsEveryPreference)
{
    service.SaveData(First::Progress{.Level = 5});
    Preferences::SetInt("SoundEnable", 1);
    Preferences::SetInt("VibroEnable", 0);
    Preferences::SetString("PlayerState", "{}");
    service.ClearCache();
    // Level is back to 0, not the 5 saved above.
    EXPECT_EQ(service.LoadData<First::Progress>(), First::Progress());
    for (const char* key : {"SoundEnable", "VibroEnable", "PlayerState"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(LocalData, ARewardWithProbabilityGivesItsPlainReward)
{
    const Data::RewardDataWithProbability chance(Data::RewardType::Key, 3, 0.25f);
    EXPECT_EQ(chance.ToRewardData(), Data::RewardData(Data::RewardType::Key, 3));
    // The enum is written as its number, and 0.25 is exact in binary, so the text needs no
    // rounding.
    EXPECT_EQ(Json::Write(chance), R"({"_type":2,"_value":3,"_probability":0.25})");
}

} // namespace

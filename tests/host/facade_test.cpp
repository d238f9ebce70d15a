#include "engine/audio/audio.h"
#include "host/stand_in_host.h"
#include "sdk/ad_manager.h"
#include "sdk/core_manager.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using namespace Mivo;
using namespace Testing;

namespace {

struct Heard {
    ADResult result;
    std::string adName;
};

class Facade : public EngineTest {
protected:
    void Start(::Host::StandInAnswers answers)
    {
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);
    }

    ADManager::ADCallback Record()
    {
        return [this](ADResult result, const ADParam* param) {
            // The record can be null, as it is when an advert is not ready, and "-" marks that
            // case. The name is copied, so nothing in heard points into the record afterwards.
            heard.push_back({result, param ? param->adName : "-"});
        };
    }

    static ::Host::StandInAnswers Ready(std::vector<std::string> placements)
    {
        ::Host::StandInAnswers answers;
        answers.ready = std::move(placements);
        return answers;
    }

    std::shared_ptr<::Host::StandInHost> host;
    std::vector<Heard> heard;
};

TEST_F(Facade, ReadyRewardedMutesUntilItsResult)
{
    Start(Ready({"dj_mfzs"}));
    ADManager::Instance()->OpenAd("dj_mfzs", Record());
    EXPECT_TRUE(Audio::IsPaused());
    ASSERT_TRUE(host->Shown().contains("dj_mfzs"));
    RunFrames(3);
    EXPECT_TRUE(heard.empty()) << "the advert is still showing";

    host->Finish("dj_mfzs", true);
    RunFrames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, ADResult::Success);
    EXPECT_EQ(heard[0].adName, "dj_mfzs");
    EXPECT_FALSE(Audio::IsPaused());

    // This is the same result again in raw form. The first one used up the callback, so the count
    // stays at 1.
    Engine::Host::SendMessage("ADManager", "VideoCallBack", R"({"adName":"dj_mfzs","adResult":0})");
    RunFrames(1);
    EXPECT_EQ(heard.size(), 1u) << "a second result finds nothing waiting";
}

TEST_F(Facade, NotReadyAnswersBeforeOpenAdReturnsAndLeavesTheSound)
{
    Start(Ready({}));
    ADManager::Instance()->OpenAd("dj_mfzs", Record());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, ADResult::NotReady);
    EXPECT_EQ(heard[0].adName, "-") << "no record comes with it";
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_FALSE(host->Shown().contains("dj_mfzs"));

    ADManager::Instance()->OpenAd("banner");
    EXPECT_FALSE(Audio::IsPaused()) << "the banner opens though not ready, and carries no callback";
}

TEST_F(Facade, CallbackThatOpensTheSamePlacementAgainIsKept)
{
    Start(Ready({"dj_mfzs"}));
    int second = 0;
    // The inner OpenAd runs while the first result is still being handed out. If the manager
    // cleared the placement's callbacks or restored the sound after calling back, the second
    // request would be lost or its advert would play over the game's sound.
    ADManager::Instance()->OpenAd("dj_mfzs", [&](ADResult, const ADParam*) {
        ADManager::Instance()->OpenAd("dj_mfzs", [&](ADResult result, const ADParam*) {
            EXPECT_EQ(result, ADResult::Success);
            ++second;
        });
    });
    host->Finish("dj_mfzs", true);
    RunFrames(1);
    // The first result must not be passed on to the callback that was added while it was being
    // delivered.
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(Audio::IsPaused()) << "the second advert is showing";

    host->Finish("dj_mfzs", true);
    RunFrames(1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(Facade, TwoCallbacksForOnePlacementBothHearItsResult)
{
    Start(Ready({"fast_mfzs"}));
    // Opening the placement twice adds a second callback and does not replace the first; one
    // result then answers both and the sound returns.
    ADManager::Instance()->OpenAd("fast_mfzs", Record());
    ADManager::Instance()->OpenAd("fast_mfzs", Record());
    host->Finish("fast_mfzs", true);
    RunFrames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].result, ADResult::Success);
    EXPECT_EQ(heard[1].result, ADResult::Success);
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(Facade, ResultMessages)
{
    struct Case {
        std::string text;
        std::vector<std::string> waiting;
        int calls;
        // Looked at only when calls is not 0; rows that expect no call fill it with Success, which
        // means nothing there.
        ADResult result;
        bool isWarned;
    };
    // In adResult, 0 is a success, 1 a failure and 2 not ready, and an unknown field is ignored.
    // Empty or blank text counts as a failure for the placement with the empty name, without a
    // warning. A name of five parts joined by "#" is delivered, while one of six parts is dropped
    // silently. Text that cannot be parsed is dropped with a warning, and a result for "b" leaves
    // the callback waiting on "a" alone.
    const std::vector<Case> cases = {
        {R"({"adName":"a","adResult":2})", {"a"}, 1, ADResult::NotReady, false},
        {R"({"adName":"a","adResult":1,"unknown":3})", {"a"}, 1, ADResult::Failed, false},
        {"", {""}, 1, ADResult::Failed, false},
        {"  ", {""}, 1, ADResult::Failed, false},
        {R"({"adName":"a#b#c#d#e#f","adResult":0})", {"a#b#c#d#e#f"}, 0, ADResult::Success, false},
        {R"({"adName":"a#b#c#d#e","adResult":0})", {"a#b#c#d#e"}, 1, ADResult::Success, false},
        {R"({"adName":"a", "adResult":)", {"a"}, 0, ADResult::Success, true},
        {"not json", {"a"}, 0, ADResult::Success, true},
        {R"({"adName":"b","adResult":0})", {"a"}, 0, ADResult::Success, false},
    };
    // Each name a row opens has to be ready, or OpenAd would answer NotReady at once and the
    // message would find nothing waiting.
    Start(Ready({"a", "", "a#b#c#d#e#f", "a#b#c#d#e"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        heard.clear();
        for (const std::string& name : c.waiting)
            ADManager::Instance()->OpenAd(name, Record());
        Engine::Host::SendMessage("ADManager", "VideoCallBack", c.text);
        RunFrames(1);
        ASSERT_EQ(static_cast<int>(heard.size()), c.calls);
        if (c.calls)
            EXPECT_EQ(heard[0].result, c.result);
        EXPECT_EQ(Audio::IsPaused(), c.calls == 0) << "the sound comes back only with a result";
        const Texts warnings = TakeWarnings();
        // Only this kind of warning is counted, so other warnings do not affect the row.
        const auto notJson = std::ranges::count_if(
            warnings, [](const std::string& w) { return w.find("not JSON") != std::string::npos; });
        EXPECT_EQ(notJson, c.isWarned ? 1 : 0);
        // Clear what is left waiting.
        for (const std::string& name : c.waiting)
            host->Finish(name, true);
        RunFrames(1);
        // Rows that get no result leave the sound paused. Setting it by hand lets the next row
        // start from the same state even if a callback is still waiting.
        Audio::SetPaused(false);
    }
}

TEST_F(Facade, CoreAnswersComeThroughAsTheHostGivesThem)
{
    ::Host::StandInAnswers answers;
    // The trailing space here and the padded " 1 " below would reveal any trimming on the way to
    // the caller.
    answers.channel = "oppo ";
    answers.buyUserId = "default";
    answers.switches = {{"vlogo", "0"}};
    answers.configuration = {{"Hongbao", "1"}};
    answers.parameters = {{"hbsh", " 1 "}};
    Start(answers);
    CoreManager& core = *CoreManager::Instance();
    EXPECT_EQ(core.GetChannel(), "oppo ");
    EXPECT_EQ(core.GetBuyUserId(), "default");
    EXPECT_EQ(core.GetCustomSwitch("vlogo"), "0");
    // A switch the host does not list gives an empty text, not an error.
    EXPECT_EQ(core.GetCustomSwitch("other"), "");
    EXPECT_EQ(core.getConfigTarnuValue("Hongbao"), "1");
    EXPECT_EQ(core.GetConfigValue("hbsh"), " 1 ");
    EXPECT_EQ(CoreManager::Instance(), &core);
}

TEST_F(Facade, GameParameterFetchEndsOnceWithItsOutcome)
{
    Start({});
    std::vector<bool> outcomes;
    CoreManager& core = *CoreManager::Instance();
    core.SetOnNewConfigFectched([&](bool isSuccess) { outcomes.push_back(isSuccess); });
    core.InitGameConfig(1);
    RunFrames(1);
    EXPECT_EQ(outcomes, std::vector<bool>{true}) << "the stand-in host's fetch succeeds";

    // Success is the exact text "0"; "00" and empty text are failures, as is "1". The callback is
    // set again on each pass because a result uses it up.
    for (const char* text : {"1", "00", "", "0"}) {
        core.getGameConfigCallFun = [&](bool isSuccess) { outcomes.push_back(isSuccess); };
        Engine::Host::SendMessage("CoreManager", "GetGameConfigCallBack", text);
        RunFrames(1);
    }
    // The leading true is left from the fetch above; the other four follow the texts in order.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false, false, true}));
    Engine::Host::SendMessage("CoreManager", "GetGameConfigCallBack", "0");
    RunFrames(1);
    EXPECT_EQ(outcomes.size(), 5u) << "nothing waits any more";
}

} // namespace

/*
 * Runs ABTestUtil::Initialize as a routine and checks its two endings: the host's values arrive,
 * or the wait runs out and the defaults stay. Run starts the routine on a new entity and the
 * frames that follow move it along. The outcome is read from the static flags and from the log
 * lines that Said keeps. The host has to be installed before Run, because the routine fetches from
 * it.
 */
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "platform/analytics/ab_test_util.h"
#include "support/engine_test.h"

using namespace Testing;
using Game::Features::Infra::Services::ABTestUtil;

namespace {

/// A host whose analytics library never answers a fetch.
class SilentHost : public ::Host::StandInHost {
public:
    SilentHost() : StandInHost({}) {}
    Engine::HostValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::HostArguments& arguments) override
    {
        if (method == "fetchRemoteConfig")
            return {};
        return StandInHost::CallStatic(className, method, arguments);
    }
};

class AbTests : public EngineTest {
protected:
    AbTests()
    {
        // The flags are static and would otherwise carry one test's values into the next.
        ABTestUtil::LimitedOffer = false;
        ABTestUtil::NoInternetBlocker = false;
    }

    Engine::RoutineHandle Run()
    {
        return Engine::Entity::Create("Loader").Add<Engine::Component>().StartRoutine(
            ABTestUtil::Initialize());
    }

    /// The log's lines about the variables.
    Texts Said()
    {
        Texts said;
        for (const std::string& line : TakeInfos())
            if (!line.starts_with("host: ") && !line.starts_with("Instance"))
                said.push_back(line);
        return said;
    }
};

TEST_F(AbTests, TheHostsValuesArriveAndEndTheWait)
{
    ::Host::StandInAnswers answers;
    // The 2 checks that a value is compared with 1 and not merely taken as true for being other
    // than zero.
    answers.abTests = std::map<std::string, int>{{"LimitedOffer", 1}, {"NoInternetBlocker", 2}};
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(answers));
    TakeInfos();
    const Engine::RoutineHandle routine = Run();
    RunFrames(1);
    EXPECT_TRUE(routine.IsRunning()) << "a frame passes before the fetch, and its answer comes a frame later";
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(ABTestUtil::LimitedOffer);
    EXPECT_FALSE(ABTestUtil::NoInternetBlocker) << "only 1 is true";
    EXPECT_EQ(Said(), Texts({"A/B variable loaded with values:", "LimitedOffer = True",
                             "NoInternetBlocker = False"}));
}

TEST_F(AbTests, WithoutAnAnswerTheDefaultsHoldAfterThreeSecondsOfUnscaledTime)
{
    Engine::Host::Install(std::make_shared<SilentHost>());
    // With game time stopped, a wait counted in scaled time would not end, so finishing proves
    // that unscaled time is used.
    Engine::Time::SetScale(0);
    const Engine::RoutineHandle routine = Run();
    // 2.9 seconds falls just short of the three-second limit, and the 0.2 added next brings it to
    // 3.1.
    RunSeconds(2.9f);
    EXPECT_TRUE(routine.IsRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(ABTestUtil::LimitedOffer);
    EXPECT_EQ(Said(), Texts{"A/B variables loading timeout. Application started with default A/B values."});
}

} // namespace

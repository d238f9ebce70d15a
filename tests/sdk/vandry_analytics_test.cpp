/*
 * Follows analytics events down both of their paths: the call to the analytics library, noted by a
 * fake host, and the signed HTTP report, received by a loopback server. The endpoint and the
 * secret come from environment variables that take effect with a new run, so tests set them,
 * restart and install the host again. Reports finish while frames run, hence WaitForReplies before
 * the server is asked what it got. Replies feed a funnel of names and values that is also saved to
 * Funnel.json.
 */
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/host/host.h"
#include "engine/net/digest.h"
#include "engine/net/http_client.h"
#include "engine/storage/json.h"
#include "sdk/vandry_analytics.h"
#include "sdk/vandry_settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <fmt/ranges.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Testing;
using Vandry::VandryAnalytics;

namespace {

constexpr const char* Secret = "loopback-secret";

/// Notes the analytics library's calls as "method(arguments)".
class AnalyticsHost : public Engine::IHost {
public:
    bool HasClass(const std::string& className) override
    {
        return className == Vandry::AnalyticsService::HostClass;
    }
    Engine::HostValue GetStatic(const std::string&, const std::string&) override { return {}; }
    Engine::HostValue CallStatic(const std::string&, const std::string& method,
                                 const Engine::HostArguments& arguments) override
    {
        std::vector<std::string> described;
        // Floats get an "f" so that a number can be told from the same digits sent as text. An
        // empty text still counts, which gives "addProgressionEvent(Start, 001, )". Other kinds of
        // value are left out, so the null in the ad event is a text.
        for (const Engine::HostValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument))
                described.push_back(*text);
            else if (const auto* number = std::get_if<float>(&argument))
                described.push_back(fmt::format("{}f", *number));
            else if (const auto* integer = std::get_if<int>(&argument))
                described.push_back(std::to_string(*integer));
        }
        calls.push_back(fmt::format("{}({})", method, fmt::join(described, ", ")));
        return {};
    }
    Engine::HostValue Call(const Engine::HostObject&, const std::string&,
                           const Engine::HostArguments&) override
    {
        return {};
    }

    Texts calls;
};

/// The publisher's analytics with the tracking endpoint on a loopback server, or on none.
class Tracking : public EngineTest {
protected:
    // The host member is declared further down but has its initializer run before this body, so it
    // is ready to install.
    Tracking() { Engine::Host::Install(host); }
    ~Tracking() override
    {
        // The environment belongs to the process and would carry over into the tests that follow.
        unsetenv(VandryAnalytics::UrlVariable);
        unsetenv(VandryAnalytics::SecretVariable);
    }

    /// From the next run on.
    void PointAt(const std::string& url, const std::string& secret = Secret)
    {
        // Both variables must be set before the restart, and the host is installed again after it.
        setenv(VandryAnalytics::UrlVariable, url.c_str(), 1);
        setenv(VandryAnalytics::SecretVariable, secret.c_str(), 1);
        Restart();
        Engine::Host::Install(host);
    }

    // Runs frames so that finished requests are taken in, with short real sleeps to give the
    // network time. Gives up after five seconds by a clock that does not jump, and answers whether
    // nothing is outstanding.
    [[nodiscard]] bool WaitForReplies()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Engine::Http::Outstanding() > 0 && std::chrono::steady_clock::now() < end) {
            application->Frame(FrameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Engine::Http::Outstanding() == 0;
    }

    std::shared_ptr<AnalyticsHost> host = std::make_shared<AnalyticsHost>();
};

TEST_F(Tracking, TheSignatureOfAKnownReport)
{
    // Pins the exact header for a fixed body and secret. The later test compares the header with
    // AuthorizationOf itself, so a change to the digest or its encoding would pass there and fail
    // here.
    EXPECT_EQ(
        VandryAnalytics::AuthorizationOf(R"({"metrics":[{"evt":"ga_design","value":"x","ts":"1"}]})", Secret),
        "hmac b5fc6638e650373a2637a1eab5aa842d f6E6UKhFTZY5fA3YQ6nyi3/FEiNC0057Ljxcy3Cx+TA");
}

TEST_F(Tracking, EachEventReachesTheEndpointSignedAndTheAnalyticsService)
{
    LoopbackServer server(LoopbackServer::Replying("200 OK", "group:b"));
    // The extra slash checks that the path still comes out as /v1/tracking, without a doubled
    // slash.
    PointAt(server.Root() + "/");
    struct Case {
        std::function<void()> send;
        // What the library is called with. A design value that reads as a number goes as a float,
        // another text is joined to the name by a colon, as in Hat:red, and an empty one leaves
        // the name alone.
        std::string service;
        std::string evt;
        // What the report carries, joined by semicolons. A start leaves the score out, while the
        // other two types add it even when it is -1: "Complete;001;;-1", where the doubled
        // semicolon is the empty second part. The library is not given a score of -1, but does get
        // 30.
        std::string value;
    };
    const std::vector<Case> cases = {
        {[] { VandryAnalytics::NewProgressionEvent("Start", "001", "", -1); },
         "addProgressionEvent(Start, 001, )", "ga_progression", "Start;001;"},
        {[] { VandryAnalytics::NewProgressionEvent("Complete", "001", "", -1); },
         "addProgressionEvent(Complete, 001, )", "ga_progression", "Complete;001;;-1"},
        {[] { VandryAnalytics::NewProgressionEvent("Complete", "012", "b", 30); },
         "addProgressionEvent(Complete, 012, b, 30)", "ga_progression", "Complete;012;b;30"},
        {[] { VandryAnalytics::NewProgressionEvent("Fail", "001", "", -1); },
         "addProgressionEvent(Fail, 001, )", "ga_progression", "Fail;001;;-1"},
        {[] { VandryAnalytics::NewDesignEvent("Gems", "12.5"); }, "addDesignEvent(Gems, 12.5f)", "ga_design",
         "Gems;12.5"},
        {[] { VandryAnalytics::NewDesignEvent("Hat", "red"); }, "addDesignEvent(Hat:red)", "ga_design",
         "Hat;red"},
        {[] { VandryAnalytics::NewDesignEvent("Opened", ""); }, "addDesignEvent(Opened)", "ga_design",
         "Opened"},
        {[] {
             // The report has no ad type of its own: it goes out as a design event, with the ad
             // type before the action. The library gets them the other way round.
             VandryAnalytics::NewAdEvent(Vandry::AnalyticsService::AdAction::Show,
                                         Vandry::AnalyticsService::AdType::RewardedVideo);
         },
         "addAdEvent(Show, RewardedVideo, Max, null)", "ga_design", "RewardedVideo;Show"},
    };
    int requests = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.value);
        host->calls.clear();
        one.send();
        // Checked before any frame runs, so the library must be called at once and not when the
        // report is answered.
        EXPECT_EQ(host->calls, Texts{one.service});
        ASSERT_TRUE(WaitForReplies());
        // The server's count runs across the table, so this demands exactly one more request for
        // the event.
        ASSERT_EQ(server.Requests(), ++requests);

        const std::string request = server.LastRequest();
        EXPECT_TRUE(request.starts_with("POST /v1/tracking ")) << request;
        const std::string body = Testing::BodyOf(request);
        // Signs the body as it was received, so a difference between the signed and the sent bytes
        // would show.
        EXPECT_EQ(HeaderOf(request, "Authorization"), VandryAnalytics::AuthorizationOf(body, Secret));
        EXPECT_EQ(HeaderOf(request, "Content-Type"), "application/json");
        EXPECT_EQ(HeaderOf(request, "User-Agent"), Engine::Device::Model());
        const auto report = Engine::Json::Read<Vandry::VandryTracking>(body);
        EXPECT_EQ(report.bundle_id, Engine::Device::Identifier);
        EXPECT_EQ(report.build, Engine::Device::Version());
        EXPECT_EQ(report.session_id, std::to_string(Engine::Device::SessionNumber()));
        EXPECT_EQ(report.idfa, "");
        ASSERT_EQ(report.metrics.size(), 1u);
        EXPECT_EQ(report.metrics[0].evt, one.evt);
        EXPECT_EQ(report.metrics[0].value, one.value);
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        // The time stamp is a text in whole seconds since the epoch; the margin covers the time
        // taken by sending and waiting.
        EXPECT_LE(std::abs(std::stoll(report.metrics[0].ts) - now), 5);
    }
    // The reply joined the funnel once, however often it came.
    EXPECT_EQ(VandryAnalytics::CurrentFunnel().funnelVars.size(), 1u);
    EXPECT_NE(Engine::Files::Read(dataFolder / "Funnel.json").find(R"("varName":"group","varValue":"b")"),
              std::string::npos);

    // Neither the secret nor the header reaches the log.
    for (const Texts& lines : {TakeInfos(), TakeWarnings()})
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(Secret), std::string::npos) << line;
            EXPECT_EQ(line.find("hmac "), std::string::npos) << line;
        }
}

TEST_F(Tracking, AnUnknownProgressionTypeSendsNothing)
{
    LoopbackServer server(LoopbackServer::Replying("200 OK", ""));
    PointAt(server.Root());
    // The type is refused before either path is taken: no library call and no request, just the
    // logged error.
    VandryAnalytics::NewProgressionEvent("Begin", "001", "", -1);
    EXPECT_EQ(TakeErrors(), Texts{"typeEvent must set to either Start, Fail, Complete"});
    EXPECT_EQ(host->calls, Texts());
    EXPECT_EQ(Engine::Http::Outstanding(), 0);
}

TEST_F(Tracking, WithoutBothVariablesOrWithPlainHttpElsewhereNoReportIsSent)
{
    LoopbackServer server(LoopbackServer::Replying("200 OK", "group:b"));
    struct Case {
        const char* url;
        const char* secret;
    };
    for (const Case& one :
         {Case{nullptr, Secret}, Case{"loopback", nullptr}, Case{"http://192.0.2.1:8080", Secret}}) {
        // The server's root is known only at run time, so the table holds a word that is replaced
        // by it here. A null unsets the variable, since the one set for the row before would
        // otherwise remain.
        if (one.url)
            setenv(VandryAnalytics::UrlVariable,
                   one.url == std::string("loopback") ? server.Root().c_str() : one.url, 1);
        else
            unsetenv(VandryAnalytics::UrlVariable);
        if (one.secret)
            setenv(VandryAnalytics::SecretVariable, one.secret, 1);
        else
            unsetenv(VandryAnalytics::SecretVariable);
        Restart();
        Engine::Host::Install(host);
        // Clears what the restart logged, so that the count below covers the two events alone.
        TakeInfos();
        TakeWarnings();
        VandryAnalytics::NewDesignEvent("First", "");
        VandryAnalytics::NewDesignEvent("Second", "");
        EXPECT_EQ(Engine::Http::Outstanding(), 0);
        // A missing variable is an ordinary state and is told as information. Both set, but with
        // plain http to a host other than loopback, is a warning. Two events give one line.
        const Texts said = one.url && one.secret ? TakeWarnings() : TakeInfos();
        ASSERT_EQ(said.size(), 1u) << "said once a run";
        EXPECT_TRUE(said[0].starts_with("Tracking is off")) << said[0];
    }
    // Gives a request that was wrongly queued the chance to go out before the server's count is
    // read.
    RunFrames(5);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(Tracking, TheFunnelTakesNameAndValueReplies)
{
    struct Case {
        Texts replies;
        std::vector<std::pair<std::string, std::string>> funnel;
    };
    // A pair that is already there is not added twice, but the same name with another value is.
    // Text after a second colon is dropped: "offer:1:extra" gives offer and 1. Without a colon the
    // reply is ignored, while a colon alone gives a pair of empty texts.
    const std::vector<Case> cases = {
        {{"group:b"}, {{"group", "b"}}},
        {{"group:b", "group:b", "group:c"}, {{"group", "b"}, {"group", "c"}}},
        {{"offer:1:extra"}, {{"offer", "1"}}},
        {{"no separator", ""}, {}},
        {{":"}, {{"", ""}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.replies.empty() ? "" : one.replies[0]);
        // The restart clears the pairs held in memory and the removal clears the saved ones;
        // without both, a row would begin with the pairs of the row before.
        Restart();
        std::remove((dataFolder / "Funnel.json").c_str());
        for (const std::string& reply : one.replies)
            VandryAnalytics::HandleReply(reply);
        std::vector<std::pair<std::string, std::string>> funnel;
        for (const Vandry::FunnelVar& variable : VandryAnalytics::CurrentFunnel().funnelVars)
            funnel.emplace_back(variable.varName, variable.varValue);
        EXPECT_EQ(funnel, one.funnel);
        // The file appears only when a pair has joined, so ignored replies leave no file behind.
        EXPECT_EQ(Engine::Files::Exists(dataFolder / "Funnel.json"), !one.funnel.empty());
        if (!one.funnel.empty())
            EXPECT_EQ(Engine::Json::Read<Vandry::Funnel>(Engine::Files::Read(dataFolder / "Funnel.json"))
                          .funnelVars.size(),
                      one.funnel.size());
        TakeWarnings();
    }
}

} // namespace

namespace {

TEST_F(Tracking, ThePublishersSettingsHoldTheirKeysInTheAsset)
{
    const auto settings = Vandry::VandrySettings::Get();
    EXPECT_EQ(settings->GetApplicationSettings().Platform, Engine::RuntimePlatform::Android);
    // For this key presence is enough, and for the next one the length, so other keys of the same
    // shape need no change here.
    EXPECT_FALSE(settings->GetApplicationSettings().GameAnalyticsGameKey.empty());
    EXPECT_EQ(settings->maxSdkKey.size(), 86u);
    EXPECT_EQ(settings->tenjinApiKey, "H4WH9S1MPO3OO1WZC0AL0EOL1CIO1ALK");
    EXPECT_EQ(Vandry::VandrySettings().maxSdkKey, "") << "the code knows no key";
}

} // namespace

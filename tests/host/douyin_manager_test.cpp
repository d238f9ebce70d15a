/*
 * Runs DouyinManager on hosts that are not the short-video app and checks that its queries get
 * fixed answers, its actions fall silent and a toast alone goes out to the host. A test installs a
 * host first and then calls Make, because the manager already asks the host for something as it
 * starts. What reached the host is read back from the info log through HostLines.
 */
#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "sdk/douyin_manager.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using namespace Testing;

namespace {

class ShortVideoHost : public EngineTest {
protected:
    DouyinManager& Make()
    {
        auto& manager = Entity::Create("DouyinManager").Add<DouyinManager>();
        RunFrames(1);
        return manager;
    }

    /// The host's lines since they were last taken.
    Texts HostLines()
    {
        Texts lines;
        // Taking the log empties it, so lines without the prefix are dropped for good and a second
        // call returns only newer ones.
        for (std::string& line : TakeInfos())
            if (line.starts_with("host: "))
                lines.push_back(std::move(line));
        return lines;
    }
};

TEST_F(ShortVideoHost, AnswersNoToEveryQueryAndNeverCallsAnActionBack)
{
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
    DouyinManager& host = Make();
    EXPECT_EQ(DouyinManager::Instance(), &host);
    EXPECT_FALSE(host.IsDouyinHost());
    EXPECT_FALSE(host.SupportHost());
    EXPECT_FALSE(host.IsLaunchFromDesktop());
    // Advert readiness is the one query answered yes, although this host has no placement ready.
    EXPECT_TRUE(host.IsAdReady());
    EXPECT_EQ(host.VersionCode(), Device::Version());
    Texts heard;
    const auto note = [&heard](bool answer) { heard.push_back(answer ? "yes" : "no"); };
    host.HasFollowDy(note);
    // A missing callback has to be tolerated; the single "no" expected below comes from the call
    // before this one.
    host.HasFollowDy(nullptr);
    host.CreateShortcut(note);
    host.FollowDouyin(note);
    host.ShowVideoAd(note);
    host.ShowVideoAdNextLevel(note);
    host.ShareVideo(note);
    host.StartRecord();
    host.StopRecord(true);
    // Two frames give a late answer the chance to show up, so the silence of the other actions is
    // tested and not just assumed.
    RunFrames(2);
    EXPECT_EQ(heard, Texts{"no"}) << "only the follow check answers";
    EXPECT_FALSE(host.IsRecording);
    EXPECT_TRUE(HostLines().empty()) << "none of them reaches the phone";
}

TEST_F(ShortVideoHost, AToastReachesThePhoneAndWithoutAPhoneNothingBreaks)
{
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
    Make().ShowToast("已保存");
    EXPECT_EQ(HostLines(), Texts{"host: toast(\"已保存\").show()"});

    // A host without the toast class or the activity leaves the toast out, with a warning at most.
    struct Bare : IHost {
        // With no class found and the lookups throwing, the manager has to catch HostError itself,
        // or it would escape into the game.
        bool HasClass(const std::string&) override { return false; }
        HostValue GetStatic(const std::string&, const std::string&) override { throw HostError("no field"); }
        HostValue CallStatic(const std::string&, const std::string&, const HostArguments&) override
        {
            throw HostError("no method");
        }
        HostValue Call(const HostObject&, const std::string&, const HostArguments&) override
        {
            throw HostError("no method");
        }
    };
    Engine::Host::Install(std::make_shared<Bare>());
    DouyinManager& bare = Make();
    // The one warning comes from creating the manager, before any toast is asked for.
    EXPECT_EQ(TakeWarnings(), Texts{"[DouyinManager] no field"});
    bare.ShowToast("hello");
    EXPECT_TRUE(HostLines().empty());
    EXPECT_FALSE(bare.IsDouyinHost());
}

} // namespace

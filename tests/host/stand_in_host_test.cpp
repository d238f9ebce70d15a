#include "engine/core/files.h"
#include "host/stand_in_host.h"
#include "sdk/ad_manager.h"
#include "sdk/core_manager.h"
#include "sdk/pay_manager.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using namespace Mivo;
using namespace Testing;

namespace {

class HostFiles : public EngineTest {};

TEST_F(HostFiles, EachShippedFileLoadsAndAnswers)
{
    struct Case {
        std::string file;
        std::string channel;
        bool isRewardedReady;
        bool isBannerReady;
        bool hasExitDialog;
        // The expected value of the "Hongbao" configuration entry, as text.
        std::string redPackets;
    };
    for (const Case& c : std::vector<Case>{{"default.json", "desktop", true, false, false, ""},
                                           {"full.json", "oppo", true, true, true, "1"},
                                           {"offline.json", "desktop", false, false, false, ""}}) {
        SCOPED_TRACE(c.file);
        Engine::Host::Install(::Host::StandInHost::FromFile(AssetsFolder() + "/hosts/" + c.file));
        EXPECT_EQ(CoreManager::Instance()->GetChannel(), c.channel);
        EXPECT_EQ(ADManager::Instance()->IsAdReady("dj_mfzs"), c.isRewardedReady);
        EXPECT_EQ(ADManager::Instance()->IsAdReady("banner"), c.isBannerReady);
        EXPECT_EQ(PayManager::Instance()->IsSupportExit(), c.hasExitDialog);
        EXPECT_EQ(CoreManager::Instance()->getConfigTarnuValue("Hongbao"), c.redPackets);
        EXPECT_NE(CoreManager::Instance()->GetBuyUserId(), "default")
            << "red packets stay off without parameters";
        // The managers are reached through Instance(), so the restart keeps one row's state out of
        // the next.
        Restart();
    }
}

TEST_F(HostFiles, AFileThatDoesNotFitIsRefusedByName)
{
    const std::string path = dataFolder / "broken.json";
    // The file is valid JSON, but channel is a number where a text belongs, so it is the type that
    // gets refused.
    Files::Write(path, R"({"channel": 3})");
    const std::string error = ErrorOf([&] { ::Host::StandInHost::FromFile(path); });
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
}

TEST_F(HostFiles, LogEachCallAndRefuseUnknownMethods)
{
    ::Host::StandInAnswers answers;
    answers.ready = {"load_msg"};
    auto host = std::make_shared<::Host::StandInHost>(answers);
    Engine::Host::Install(host);
    ADManager::Instance()->OpenAd("load_msg", 300, 200, 10, 20);
    // Drops the lines logged while installing and opening, so the log read below starts with the
    // close.
    TakeInfos();
    ASSERT_TRUE(host->Shown().contains("load_msg"));
    // This refers to the host's own record, which goes away when the advert is closed, so its
    // fields are read before CloseAd.
    const auto& shown = host->Shown().at("load_msg");
    EXPECT_EQ(shown.kind, ::Host::StandInHost::Kind::Native);
    // OpenAd takes its four numbers in this order: width, height, x, y.
    EXPECT_EQ(std::vector<int>({shown.width, shown.height, shown.x, shown.y}),
              std::vector<int>({300, 200, 10, 20}));
    ADManager::Instance()->CloseAd("load_msg");
    EXPECT_FALSE(host->Shown().contains("load_msg"));
    const Texts infos = TakeInfos();
    EXPECT_NE(std::ranges::find(infos, "host: closeAd(\"load_msg\") -> null"), infos.end());

    // ErrorOf gives back the message of what was thrown, so a text that is not empty means the
    // call was refused.
    EXPECT_NE(ErrorOf([&] { host->CallStatic(::Host::StandInHost::BridgeClass, "noSuchMethod", {}); }), "");
}

} // namespace

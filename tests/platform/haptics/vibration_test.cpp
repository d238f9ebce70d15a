#include "host/stand_in_host.h"
#include "platform/haptics/android_vibration_manager.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using namespace Testing;
using Game::DataTypes::VibrationType;
using Utils::AndroidVibrationManager;

namespace {

class Vibration : public EngineTest {
protected:
    // Returns the host so that the test can read its recorded calls; the engine is given the same
    // object. Each call puts a new host with an empty record in place of the last.
    std::shared_ptr<::Host::StandInHost> Install(int sdk)
    {
        ::Host::StandInAnswers answers;
        answers.androidSdk = sdk;
        auto host = std::make_shared<::Host::StandInHost>(answers);
        Engine::Host::Install(host);
        return host;
    }
};

TEST_F(Vibration, EachKindOnAModernAndOnALegacyPhone)
{
    struct Case {
        VibrationType type;
        std::string modern;
        std::string legacy;
    };
    // A one-shot holds a duration in milliseconds and a strength, so Light is 25 ms at 16. A
    // waveform holds durations, then a strength for each, and -1 for no repeat. The legacy calls
    // carry no strength, which is why the four single kinds all become vibrate(25).
    const std::vector<Case> cases = {
        {VibrationType::Light, "vibrate(VibrationEffect.createOneShot(25, 16))", "vibrate(25)"},
        {VibrationType::Normal, "vibrate(VibrationEffect.createOneShot(25, 32))", "vibrate(25)"},
        {VibrationType::Medium, "vibrate(VibrationEffect.createOneShot(25, 64))", "vibrate(25)"},
        {VibrationType::Heavy, "vibrate(VibrationEffect.createOneShot(25, 128))", "vibrate(25)"},
        {VibrationType::Double, "vibrate(VibrationEffect.createWaveform([50, 50], [64, 64], -1))",
         "vibrate([50, 50], -1)"},
        {VibrationType::Tripple,
         "vibrate(VibrationEffect.createWaveform([50, 25, 50, 25, 50], [64, 1, 32, 1, 16], -1))",
         "vibrate([50, 25, 50, 25, 50], -1)"},
        {VibrationType::HeavyTripple,
         "vibrate(VibrationEffect.createWaveform([50, 25, 50, 25, 50], [255, 1, 128, 1, 64], -1))",
         "vibrate([50, 25, 50, 25, 50], -1)"},
    };
    // VibrationEffect came with API level 26, so these two numbers stand on either side of the
    // switch.
    for (const int sdk : {26, 25}) {
        SCOPED_TRACE(sdk);
        const auto host = Install(sdk);
        AndroidVibrationManager vibration;
        // Taken straight after the constructor, which is where both lines are logged.
        const Texts infos = TakeInfos();
        EXPECT_NE(
            std::ranges::find(
                infos, fmt::format("[AndroidVibrationManager] is initialized with SDK version: {}", sdk)),
            infos.end());
        EXPECT_NE(std::ranges::find(infos, "[AndroidVibrationManager] Default amplitude: 1"), infos.end());
        Texts expected;
        for (const Case& c : cases) {
            vibration.PlayVibration(c.type);
            expected.push_back(sdk == 26 ? c.modern : c.legacy);
        }
        // Neither number is a kind from the table. Nothing is added to the expected list for them,
        // so they must pass without a call to the host.
        vibration.PlayVibration(static_cast<VibrationType>(7));
        vibration.PlayVibration(static_cast<VibrationType>(-1));
        vibration.StopAllVibrations();
        expected.push_back("cancel()");
        // The full lists are compared, so an extra call, a lost one or a changed order fails too.
        EXPECT_EQ(host->Vibrations(), expected);
    }
}

TEST_F(Vibration, EachHostFileChoosesItsPath)
{
    // Heavy is played because its two forms differ clearly: with the strength 128 on the modern
    // path, with the duration alone on the legacy one. Here offline.json is the file that leads to
    // the legacy call.
    for (const auto& [file, call] : std::vector<std::pair<std::string, std::string>>{
             {"default.json", "vibrate(VibrationEffect.createOneShot(25, 128))"},
             {"full.json", "vibrate(VibrationEffect.createOneShot(25, 128))"},
             {"offline.json", "vibrate(25)"}}) {
        const auto host = ::Host::StandInHost::FromFile(AssetsFolder() + "/hosts/" + file);
        Engine::Host::Install(host);
        // A new manager for each file, made after its host is installed, so it takes its set-up
        // from that host.
        AndroidVibrationManager().PlayVibration(VibrationType::Heavy);
        EXPECT_EQ(host->Vibrations(), Texts{call}) << file;
    }
}

/// A phone that has no vibrator to give.
class NoVibratorHost : public ::Host::StandInHost {
public:
    NoVibratorHost() : StandInHost({}) {}
    HostValue Call(const HostObject& object, const std::string& method,
                   const HostArguments& arguments) override
    {
        // Only the request for a system service is answered with an empty value. The rest goes to
        // the base class, so the set-up otherwise runs as on a normal phone.
        return method == "getSystemService" ? HostValue() : StandInHost::Call(object, method, arguments);
    }
};

TEST_F(Vibration, WithoutAVibratorVibratingDoesNothing)
{
    // No host at all: the set-up fails and says why.
    {
        AndroidVibrationManager vibration;
        EXPECT_EQ(TakeErrors(), Texts{"[AndroidVibrationManager] No host is installed."});
        // The failed set-up is reported once, in the constructor; the calls after it have to stay
        // quiet and not raise an error of their own.
        EXPECT_EQ(ErrorOf([&] { vibration.PlayVibration(VibrationType::Heavy); }), "");
        EXPECT_EQ(ErrorOf([&] { vibration.StopAllVibrations(); }), "");
    }
    // A host that answers null for the vibrator.
    const auto host = std::make_shared<NoVibratorHost>();
    Engine::Host::Install(host);
    // A second manager is needed, as the first did its set-up while no host was installed.
    AndroidVibrationManager vibration;
    // One single pulse and two patterns, so both ways of building an effect meet the missing
    // vibrator.
    for (VibrationType type : {VibrationType::Light, VibrationType::Double, VibrationType::HeavyTripple})
        EXPECT_EQ(ErrorOf([&] { vibration.PlayVibration(type); }), "");
    EXPECT_EQ(host->Vibrations(), Texts());
}

} // namespace

/*
 * Runs the ad, pay and level managers against a recording host and compares the calls that reach
 * the platform side as text. A manager call goes through the bridge, which picks its target among
 * the host's classes or falls back to the activity, and ends in RecordingHost::Note. Tests hold on
 * to the host that Start installs, so they can change its activity or its ready placements halfway
 * and read the calls afterwards. Placements that wait for readiness need frames to run before
 * anything happens.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/scene/entity.h"
#include "sdk/ad_manager.h"
#include "sdk/android_bridge.h"
#include "sdk/pay_manager.h"
#include "sdk/tj_manager.h"
#include "support/canvas_test.h"

#include <algorithm>
#include <set>

using namespace Engine;
using namespace Mivo;
using namespace Testing;

namespace {

/// Records every call, and has the classes and the activity that it is given.
class RecordingHost : public IHost {
public:
    std::vector<std::string> classes;
    HostValue activity = HostObject{"activity"};
    // Placements for which isAdReady answers true. A test may change the set while a request is
    // waiting.
    std::set<std::string> readyPlacements;
    std::vector<std::string> calls;

    bool HasClass(const std::string& className) override
    {
        return std::ranges::count(classes, className) > 0;
    }
    HostValue GetStatic(const std::string& className, const std::string& field) override
    {
        return className == PlayerClass && field == "currentActivity" ? activity : HostValue();
    }
    HostValue CallStatic(const std::string& className, const std::string& method,
                         const HostArguments& arguments) override
    {
        return Note(className, method, arguments);
    }
    HostValue Call(const HostObject& object, const std::string& method,
                   const HostArguments& arguments) override
    {
        return Note(object.name, method, arguments);
    }

private:
    HostValue Note(const std::string& on, const std::string& method, const HostArguments& arguments)
    {
        // An argument is followed by a comma even when it is the last, so expected texts end in
        // ",)", as in finishLevel("3","120",). Values other than text and int show as "?".
        std::string call = on + "." + method + "(";
        for (const HostValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument))
                call += "\"" + *text + "\",";
            else if (const auto* number = std::get_if<int>(&argument))
                call += std::to_string(*number) + ",";
            else
                call += "?,";
        }
        calls.push_back(call + ")");
        // The sole method with an answer, and it needs a text as its first argument. The call is
        // already recorded by now, so readiness questions appear in the list beside the openings.
        if (method == "isAdReady")
            return readyPlacements.contains(Host::As<std::string>(arguments.at(0)));
        return {};
    }
};

class Bridge : public CanvasTest {
protected:
    // Call this before the first manager call, which looks for its classes on the installed host.
    // The returned pointer shares that host with the engine.
    std::shared_ptr<RecordingHost> Start(std::vector<std::string> classes)
    {
        auto host = std::make_shared<RecordingHost>();
        host->classes = std::move(classes);
        Host::Install(host);
        return host;
    }
};

TEST_F(Bridge, CallsTheFirstBridgeClassItFindsOrElseTheActivity)
{
    struct Case {
        std::vector<std::string> classes;
        std::string target;
        size_t warnings;
    };
    // The last number counts classes looked for in vain. Two manager calls are made in a row, yet
    // a missing class is warned about once, so the target is found once and then kept.
    for (const Case& c : std::vector<Case>{
             {{AndroidBridge::BridgeClass, AndroidBridge::FallbackClass}, AndroidBridge::BridgeClass, 0},
             {{AndroidBridge::FallbackClass}, AndroidBridge::FallbackClass, 1},
             {{}, "activity", 2}}) {
        SCOPED_TRACE(c.target);
        auto host = Start(c.classes);
        TjManager::Instance()->FinishLevel("3", "120");
        ADManager::Instance()->OpenAd("load_msg", 300, 200, 10, 20);
        EXPECT_EQ(host->calls,
                  (std::vector<std::string>{c.target + ".finishLevel(\"3\",\"120\",)",
                                            c.target + ".openYsAd(\"load_msg\",300,200,10,20,)"}));
        EXPECT_EQ(TakeWarnings().size(), c.warnings);
        // A new run forgets the target that was found, so that the next row searches again. The
        // screen size is then set as the fixture did.
        Restart();
        SetScreen({1080, 1920});
    }
}

TEST_F(Bridge, WithoutAnActivityTheCallFails)
{
    auto host = Start({AndroidBridge::BridgeClass});
    host->activity = {};
    EXPECT_EQ(ErrorOf([] { PayManager::Instance()->IsSupportExit(); }),
              "AndroidManger curActivity is null !");
    host->activity = HostObject{"activity"};
    EXPECT_FALSE(PayManager::Instance()->IsSupportExit()) << "the next call makes the bridge afresh";
    // Two attempts but one recorded call: the failed one never reached the host.
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(Bridge, ManagersAreOneEachUntilTheirEntityGoes)
{
    Start({AndroidBridge::BridgeClass});
    ADManager* manager = ADManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetEntity().Name(), "ADManager");
    EXPECT_EQ(ADManager::Instance(), manager);
    manager->GetEntity().DestroyNow();
    // Once the entity is destroyed, asking again must not create a second manager; the repeat
    // shows that the null answer lasts.
    EXPECT_EQ(ADManager::Instance(), nullptr);
    EXPECT_EQ(ADManager::Instance(), nullptr) << "the run is quitting";
}

TEST_F(Bridge, PositionedPlacementOpensOnceReadyUnlessClosedFirst)
{
    auto host = Start({AndroidBridge::BridgeClass});
    Entity& box = AddPanel("Video");
    Ui::RectTransform& rect = Ui::RectOf(box);
    // Anchors and pivot at the top left make the position an offset from that corner: 40 to the
    // right and 100 down.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 300});
    rect.SetAnchoredPosition({40, -100});
    RunFrames(1);
    ADManager& ads = *ADManager::Instance();
    // Filters by name, because the list also holds the isAdReady calls.
    const auto opened = [&] {
        return std::ranges::count_if(
            host->calls, [](const std::string& call) { return call.find("openYsAd") != std::string::npos; });
    };

    ads.OpenYsAdWhenReady(rect, "mini_video");
    // The second request for a waiting name is refused with a warning, and a single opening
    // follows later.
    ads.OpenYsAdWhenReady(rect, "mini_video");
    EXPECT_EQ(TakeWarnings(), Texts{"Don't open same positionName repeated!"});
    // Nothing opens while the placement is not ready. Once it is, the opening must come within 1.1
    // seconds.
    RunSeconds(1.5f);
    EXPECT_EQ(opened(), 0);
    host->readyPlacements.insert("mini_video");
    RunSeconds(1.1f);
    ASSERT_EQ(opened(), 1);
    // The host gets size and position in canvas units times the scale, cut to whole numbers, with
    // the vertical offset counted downwards: -100 becomes 100 times the scale.
    const float scale = canvas.ScaleFactor();
    EXPECT_EQ(host->calls.back(),
              fmt::format("com.ostrel.game.AndroidBridge.openYsAd(\"mini_video\",{},{},{},{},1,)",
                          int(200 * scale), int(300 * scale), int(40 * scale), int(100 * scale)));

    // Readiness is withdrawn first so that the new request has to wait; otherwise it could open
    // before CloseAd. The count stays at the 1 from before.
    host->readyPlacements.clear();
    ads.OpenYsAdWhenReady(rect, "mini_video");
    ads.CloseAd("mini_video");
    host->readyPlacements.insert("mini_video");
    RunSeconds(2.1f);
    EXPECT_EQ(opened(), 1) << "closed while it waited";
}

} // namespace

/*
 * Sets the default switches, starts the remote fetch and then polls once a frame until the fetch
 * callback reports back or the time runs out. Callback and routine share one small record of
 * flags, through which the side that finishes first tells the other.
 */
#include "platform/analytics/ab_test_util.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/vandry_remote_config.h"

#include <memory>

namespace Game::Features::Infra::Services {
namespace {

struct Loading {
    bool isLoaded = false;
    bool isTimedOut = false;
};

const char* Spelled(bool value)
{
    return value ? "True" : "False";
}

} // namespace

Engine::Routine ABTestUtil::Initialize()
{
    co_await Engine::NextFrame();
    double timer = 0;
    // Shared ownership, because the callback may still be held after this routine has returned on
    // a timeout.
    auto loading = std::make_shared<Loading>();
    Vandry::VandryRemoteConfig::SetDefaultValues(DefaultValues);
    Vandry::VandryRemoteConfig::FetchValues([loading] {
        if (loading->isTimedOut)
            return;
        LimitedOffer = Vandry::VandryRemoteConfig::GetBoolValue("LimitedOffer");
        NoInternetBlocker = Vandry::VandryRemoteConfig::GetBoolValue("NoInternetBlocker");
        Engine::Log::Info("A/B variable loaded with values:");
        Engine::Log::Info("{0} = {1}", "LimitedOffer", Spelled(LimitedOffer));
        Engine::Log::Info("{0} = {1}", "NoInternetBlocker", Spelled(NoInternetBlocker));
        loading->isLoaded = true;
    });
    while (!loading->isLoaded) {
        timer += Engine::Time::UnscaledDeltaTime();
        if (timer > Timeout) {
            // Makes a late answer return at once, so the switches don't change after the
            // application has gone on with the defaults.
            loading->isTimedOut = true;
            Engine::Log::Info("A/B variables loading timeout. Application started with default A/B values.");
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Game::Features::Infra::Services

/*
 * Asks the host for remote variables and answers lookups from the fetched values first, then from
 * the defaults. FetchValues makes sure that the named entity and its component exist, since the
 * host's answer arrives there as a message; MessageReceived then replaces the fetched values and
 * runs the waiting callback. Both maps and the callback are per-run state, shared by the static
 * methods and the component.
 */
#include "sdk/vandry_remote_config.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/host/host.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "sdk/analytics_service.h"

namespace Vandry {
namespace {

struct State {
    std::map<std::string, int> defaults;
    std::map<std::string, int> fetched;
    // One slot: a new fetch replaces a callback that is still waiting.
    std::function<void()> callback;
};

/// The answer as the host sends it.
struct Values {
    std::map<std::string, int> values;
    RECORD_FIELDS(values)
};

} // namespace

void VandryRemoteConfig::SetDefaultValues(const std::map<std::string, int>& values)
{
    Engine::PerRun<State>().defaults = values;
}

void VandryRemoteConfig::FetchValues(std::function<void()> callback)
{
    Engine::Entity* entity = Engine::Scenes::FindEntity(EntityName);
    if (!entity) {
        entity = &Engine::Entity::Create(EntityName);
        entity->MakePersistent();
    }
    if (!entity->Get<VandryRemoteConfig>())
        entity->Add<VandryRemoteConfig>();
    Engine::PerRun<State>().callback = std::move(callback);
    try {
        Engine::IHost& host = Engine::Host::Get();
        if (host.HasClass(AnalyticsService::HostClass))
            host.CallStatic(AnalyticsService::HostClass, "fetchRemoteConfig", {});
        else
            Engine::Log::Warning("The host has no remote variables to fetch");
    } catch (const Engine::HostError& error) {
        Engine::Log::Warning("The remote variables were not fetched: {}", error.what());
    }
}

bool VandryRemoteConfig::GetBoolValue(const std::string& key)
{
    const State& state = Engine::PerRun<State>();
    // A fetched value wins even when it is 0, so the host can switch off a default of 1.
    if (auto found = state.fetched.find(key); found != state.fetched.end())
        return found->second == 1;
    auto fallback = state.defaults.find(key);
    return fallback != state.defaults.end() && fallback->second == 1;
}

void VandryRemoteConfig::MessageReceived(const std::string& method, const std::string& text)
{
    if (method != FetchedMethod)
        return;
    State& state = Engine::PerRun<State>();
    try {
        state.fetched = Engine::Json::Read<Values>(text).values;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The remote variables do not read, the defaults hold: {}", error.what());
        state.fetched.clear();
    }
    // The slot is emptied before the call, so a callback that fetches again keeps its new
    // callback. It also runs after an unreadable answer, with only the defaults left.
    if (auto callback = std::exchange(state.callback, nullptr))
        callback();
}

} // namespace Vandry

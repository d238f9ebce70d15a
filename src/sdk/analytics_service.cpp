/*
 * Turns each analytics event into one static call on the host's class. The public functions only
 * build the argument list; Call does the sending and holds the error handling, so a HostError from
 * the host ends as a warning in the log and does not reach the game.
 */
#include "sdk/analytics_service.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/host/host.h"

namespace Vandry::AnalyticsService {
namespace {

void Call(const std::string& method, const Engine::HostArguments& arguments)
{
    try {
        Engine::IHost& host = Engine::Host::Get();
        // A host without the class is passed over with no log line; only a HostError is reported.
        if (host.HasClass(HostClass))
            host.CallStatic(HostClass, method, arguments);
    } catch (const Engine::HostError& error) {
        Engine::Log::Warning("The analytics service took no {}: {}", method, error.what());
    }
}

} // namespace

void Initialize(const std::string& gameKey, const std::string& secretKey)
{
    Call("initialize", {gameKey, secretKey});
}

void NewDesignEvent(const std::string& eventName, std::optional<double> value)
{
    // A missing value shortens the argument list instead of sending 0, and a given one is narrowed
    // to float.
    if (value)
        Call("addDesignEvent", {eventName, static_cast<float>(*value)});
    else
        Call("addDesignEvent", {eventName});
}

void NewProgressionEvent(ProgressionStatus status, const std::string& progression1,
                         const std::string& progression2, std::optional<int> score)
{
    // The enumerator's name travels as text, so renaming one changes what the host receives.
    Engine::HostArguments arguments{std::string(Engine::EnumName(status)), progression1, progression2};
    if (score)
        arguments.emplace_back(*score);
    Call("addProgressionEvent", arguments);
}

void NewAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement)
{
    Call("addAdEvent",
         {std::string(Engine::EnumName(action)), std::string(Engine::EnumName(type)), network, placement});
}

} // namespace Vandry::AnalyticsService

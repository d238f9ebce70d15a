#include "host/stand_in_host.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Host {
namespace {

const Engine::HostObject Activity{"activity"};

std::string Describe(const Engine::HostValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return fmt::format("\"{}\"", held);
            else if constexpr (std::is_same_v<T, Engine::HostObject>)
                return held.name;
            else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<int64_t>>)
                return fmt::format("[{}]", fmt::join(held, ", "));
            else
                return fmt::format("{}", held);
        },
        value);
}

std::string TextAt(const Engine::HostArguments& arguments, size_t index)
{
    return index < arguments.size() ? Engine::Host::As<std::string>(arguments[index]) : std::string();
}

int NumberAt(const Engine::HostArguments& arguments, size_t index)
{
    return index < arguments.size() ? Engine::Host::As<int>(arguments[index]) : 0;
}

std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key)
{
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

struct Result {
    std::string adName;
    int adResult = 1;
    RECORD_FIELDS(adName, adResult)
};

} // namespace

StandInHost::StandInHost(StandInAnswers answers) : _answers(std::move(answers))
{
    auto text = [](std::string value) {
        return [value](const Engine::HostArguments&) -> Engine::HostValue { return value; };
    };
    auto nothing = [](const Engine::HostArguments&) -> Engine::HostValue { return {}; };
    _methods = {
        {"getChannel", text(_answers.channel)},
        {"getAppid", text(_answers.appid)},
        {"getLsn", text(_answers.lsn)},
        {"getBuyUserId", text(_answers.buyUserId)},
        {"getSystemVersion", text(_answers.systemVersion)},
        {"getCustomSwitch",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.switches, TextAt(a, 0))); }},
        {"getConfigTarnuValue",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.configuration, TextAt(a, 0))); }},
        {"getConfigValue",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.parameters, TextAt(a, 0))); }},
        {"initGameConfig",
         [](const auto&) {
             Engine::Host::SendMessage("CoreManager", "GetGameConfigCallBack", "0");
             return Engine::HostValue();
         }},
        {"isAdReady", [this](const auto& a) { return Engine::HostValue(IsReady(TextAt(a, 0))); }},
        {"openAd", [this](const auto& a) { return Open(TextAt(a, 0)); }},
        {"openYsAd", [this](const auto& a) { return Place(a); }},
        {"closeAd", [this](const auto& a) { return Close(TextAt(a, 0)); }},
        {"isSupportExit", [this](const auto&) { return Engine::HostValue(_answers.supportExit); }},
        {"isMoreGameBtn", [this](const auto&) { return Engine::HostValue(_answers.moreGames); }},
        {"openExitGame", nothing},
        {"openMoreGame", nothing},
        {"openActivityWeb", nothing},
        {"openPrivacyPolicy", nothing},
        {"openUserAgreementByWeb", nothing},
        {"openFeedback", nothing},
        {"TJCustomEvent", nothing},
        {"startLevel", nothing},
        {"finishLevel", nothing},
        {"failLevel", nothing},
        {"applicationExit", nothing},
        {"ScreenDebugDialog", nothing},
        {"screenDebugDialog", nothing},
    };
}

std::shared_ptr<StandInHost> StandInHost::FromFile(const std::string& path)
{
    return std::make_shared<StandInHost>(Engine::Json::ReadFile<StandInAnswers>(path));
}

bool StandInHost::HasClass(const std::string& className)
{
    return className == BridgeClass || className == PlayerClass;
}

Engine::HostValue StandInHost::GetStatic(const std::string& className, const std::string& field)
{
    if (className == PlayerClass && field == "currentActivity")
        return Activity;
    throw Engine::HostError(fmt::format("The host has no field {}.{}", className, field));
}

Engine::HostValue StandInHost::CallStatic(const std::string& className, const std::string& method,
                                          const Engine::HostArguments& arguments)
{
    std::vector<std::string> described;
    for (const Engine::HostValue& argument : arguments)
        described.push_back(Describe(argument));
    auto found = _methods.find(method);
    if (className != BridgeClass || found == _methods.end())
        throw Engine::HostError(fmt::format("The host has no method {}.{}", className, method));
    Engine::HostValue answer = found->second(arguments);
    Engine::Log::Info(
        fmt::format("host: {}({}) -> {}", method, fmt::join(described, ", "), Describe(answer)));
    return answer;
}

Engine::HostValue StandInHost::Call(const Engine::HostObject& object, const std::string& method,
                                    const Engine::HostArguments& arguments)
{
    if (object != Activity)
        throw Engine::HostError(fmt::format("The host has no object {}", object.name));
    return CallStatic(BridgeClass, method, arguments);
}

StandInHost::Kind StandInHost::KindOf(const std::string& placement)
{
    if (placement == "banner")
        return Kind::Banner;
    if (placement == "load_msg")
        return Kind::Native;
    if (placement == "mini_video")
        return Kind::MiniVideo;
    if (placement.ends_with("mfzs"))
        return Kind::Rewarded;
    return Kind::Interstitial;
}

bool StandInHost::IsReady(const std::string& placement) const
{
    return std::ranges::find(_answers.ready, placement) != _answers.ready.end();
}

Engine::HostValue StandInHost::Open(const std::string& placement)
{
    const Kind kind = KindOf(placement);
    const bool isReady = IsReady(placement);
    if (kind == Kind::Rewarded || kind == Kind::Interstitial) {
        // The game always hears how it ended; a placement already showing answers once, when it ends.
        if (!isReady)
            Engine::Host::SendMessage("ADManager", "VideoCallBack",
                                      Engine::Json::Write(Result{placement, 1}));
        else
            _shown[placement] = {kind};
    } else if (isReady) {
        _shown[placement] = {kind};
    }
    return {};
}

Engine::HostValue StandInHost::Place(const Engine::HostArguments& arguments)
{
    const std::string placement = TextAt(arguments, 0);
    if (IsReady(placement))
        _shown[placement] = {KindOf(placement), NumberAt(arguments, 1), NumberAt(arguments, 2),
                             NumberAt(arguments, 3), NumberAt(arguments, 4)};
    return {};
}

Engine::HostValue StandInHost::Close(const std::string& placement)
{
    auto found = _shown.find(placement);
    if (found != _shown.end() && found->second.kind != Kind::Rewarded &&
        found->second.kind != Kind::Interstitial)
        _shown.erase(found);
    return {};
}

void StandInHost::Finish(std::string placement, bool isSuccess)
{
    auto found = _shown.find(placement);
    if (found == _shown.end() ||
        (found->second.kind != Kind::Rewarded && found->second.kind != Kind::Interstitial))
        return;
    _shown.erase(found);
    Engine::Log::Info("host: {} {}", placement, isSuccess ? "watched" : "closed early");
    Engine::Host::SendMessage("ADManager", "VideoCallBack",
                              Engine::Json::Write(Result{placement, isSuccess ? 0 : 1}));
}

} // namespace Host

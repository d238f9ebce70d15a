/*
 * Sends game events two ways: to the analytics service in that service's own form, and through
 * NewEvent as a signed JSON report to the tracking endpoint. NewEvent builds the text with
 * ReportOf, signs it with AuthorizationOf and posts it; the reply comes back to HandleReply, which
 * updates the per-run funnel and saves it. The endpoint is settled on first use, and while it is
 * off NewEvent returns before building a report, though the analytics service still gets its
 * event.
 */
#include "sdk/vandry_analytics.h"

#include "engine/core/device.h"
#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/net/digest.h"
#include "engine/net/http_client.h"
#include "engine/storage/json.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>

namespace Vandry {
namespace {

/// Where the reports go, read once a run.
struct Endpoint {
    std::string url;
    std::string secret;
    // Stays false on both early returns of the constructor, so a refused address leaves tracking
    // off although url and secret are already filled.
    bool isOn = false;

    Endpoint()
    {
        const char* base = std::getenv(VandryAnalytics::UrlVariable);
        const char* key = std::getenv(VandryAnalytics::SecretVariable);
        if (!base || !*base || !key || !*key) {
            Engine::Log::Info("Tracking is off: {} and {} are not both set, so no report is sent",
                              VandryAnalytics::UrlVariable, VandryAnalytics::SecretVariable);
            return;
        }
        std::string root = base;
        // TrackingPath starts with its own slash, so a base ending in "//" must lose both to avoid
        // a doubled one.
        while (root.ends_with('/'))
            root.pop_back();
        url = root + VandryAnalytics::TrackingPath;
        secret = key;
        if (const std::string refusal = Engine::Http::RefusalOf(url); !refusal.empty()) {
            Engine::Log::Warning("Tracking is off: {}", refusal);
            return;
        }
        isOn = true;
        Engine::Log::Info("Tracking reports go to {}", url);
    }
};

std::string UnixSeconds()
{
    using namespace std::chrono;
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// Accepts the text only when the whole of it is a number: "12.5" gives 12.5, while "12s" stops at
// the "s" and gives nothing, as do empty text, a leading space and a leading plus.
std::optional<double> NumberOf(const std::string& text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

void SaveFunnel(const Funnel& funnel)
{
    const std::string& folder = Engine::Device::Get().dataFolder;
    if (folder.empty())
        return;
    try {
        Engine::Files::Write(folder + "/" + VandryAnalytics::FunnelFile, Engine::Json::Write(funnel));
    } catch (const Engine::FileError& error) {
        // A failed write costs only the file; the funnel in memory stays as it is.
        Engine::Log::Warning("The funnel was not saved: {}", error.what());
    }
}

} // namespace

void VandryAnalytics::NewDesignEvent(const std::string& eventId, const std::string& eventValue)
{
    if (eventValue.empty())
        AnalyticsService::NewDesignEvent(eventId);
    else if (const std::optional<double> number = NumberOf(eventValue))
        AnalyticsService::NewDesignEvent(eventId, *number);
    else
        AnalyticsService::NewDesignEvent(eventId + ":" + eventValue);
    // The report joins with ";" where the service's event name uses ":", and keeps a number as its
    // original text: "coins" with "12" is reported as "coins;12".
    NewEvent("ga_design", eventValue.empty() ? eventId : eventId + ";" + eventValue);
}

void VandryAnalytics::NewProgressionEvent(const std::string& typeEvent, const std::string& level,
                                          const std::string& subLevel, int score)
{
    using AnalyticsService::ProgressionStatus;
    if (typeEvent == "Start") {
        AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, level, subLevel);
        NewEvent("ga_progression", "Start;" + level + ";" + subLevel);
        return;
    }
    // An unknown type is logged and goes to neither receiver.
    if (typeEvent != "Complete" && typeEvent != "Fail") {
        Engine::Log::Error("typeEvent must set to either Start, Fail, Complete");
        return;
    }
    const ProgressionStatus status =
        typeEvent == "Complete" ? ProgressionStatus::Complete : ProgressionStatus::Fail;
    AnalyticsService::NewProgressionEvent(status, level, subLevel,
                                          score == -1 ? std::nullopt : std::optional<int>(score));
    // The service gets no score for -1, but the report still spells it out: a "Fail" on "3" and
    // "1" without a score reads "Fail;3;1;-1".
    NewEvent("ga_progression", typeEvent + ";" + level + ";" + subLevel + ";" + std::to_string(score));
}

void VandryAnalytics::NewAdEvent(AnalyticsService::AdAction adAction, AnalyticsService::AdType adType)
{
    AnalyticsService::NewAdEvent(adAction, adType, "Max", "null");
    NewEvent("ga_design",
             std::string(Engine::EnumName(adType)) + ";" + std::string(Engine::EnumName(adAction)));
}

std::string VandryAnalytics::ReportOf(const std::string& eventName, const std::string& value)
{
    VandryTracking tracking{
        .idfa = "",
        .bundle_id = Engine::Device::Identifier,
        .session_id = std::to_string(Engine::Device::SessionNumber()),
        .os = Engine::Device::OperatingSystem(),
        .build = Engine::Device::Version(),
        .metrics = {{.evt = eventName, .value = value, .ts = UnixSeconds()}},
    };
    return Engine::Json::Write(tracking);
}

std::string VandryAnalytics::AuthorizationOf(const std::string& json, const std::string& secret)
{
    std::string signature = Engine::Digest::Base64(Engine::Digest::HmacSha256(secret, json));
    // A SHA-256 digest has 32 bytes, which Base64 writes as 44 characters ending in a single "="
    // of padding; that one is dropped.
    signature.pop_back();
    return "hmac " + Engine::Digest::Md5Hex(secret) + " " + signature;
}

void VandryAnalytics::NewEvent(const std::string& eventName, const std::string& value)
{
    const Endpoint& endpoint = Engine::PerRun<Endpoint>();
    if (!endpoint.isOn)
        return;
    // The signature covers this exact text, so the same string must be signed and posted; writing
    // the report a second time could change its timestamp.
    const std::string json = ReportOf(eventName, value);
    Engine::Http::SetDefaultHeader("Content-Type", "application/json");
    Engine::Http::SetDefaultHeader("Authorization", AuthorizationOf(json, endpoint.secret));
    Engine::Http::SetDefaultHeader("User-Agent", Engine::Device::Model());
    // The name is captured by value because the caller's string may be gone when the failure is
    // reported.
    Engine::Http::PostJson(endpoint.url, json, HandleReply, [eventName](const std::string& error) {
        Engine::Log::Warning("The tracking report {} was not delivered: {}", eventName, error);
    });
}

const Funnel& VandryAnalytics::CurrentFunnel()
{
    return Engine::PerRun<Funnel>();
}

void VandryAnalytics::HandleReply(const std::string& text)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        Engine::Log::Warning("The tracking reply is not a name and a value: {}", text.substr(0, 80));
        return;
    }
    const size_t next = text.find(':', colon + 1);
    // The value ends at a second colon, if there is one: "a:1:x" has colons at 1 and 3, so the
    // length is 3 - 1 - 1 = 1 and the value "1". Without one, npos takes the rest of the text.
    FunnelVar variable{.varName = text.substr(0, colon),
                       .varValue =
                           text.substr(colon + 1, next == std::string::npos ? next : next - colon - 1)};
    Funnel& funnel = Engine::PerRun<Funnel>();
    // Name and value are compared together, so one name can stand in the funnel with several
    // values.
    const bool isKnown = std::ranges::any_of(funnel.funnelVars, [&](const FunnelVar& known) {
        return known.varName == variable.varName && known.varValue == variable.varValue;
    });
    if (!isKnown)
        funnel.funnelVars.push_back(std::move(variable));
    SaveFunnel(funnel);
}

} // namespace Vandry

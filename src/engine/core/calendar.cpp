/*
 * Tells the local date and time, from the system or from a supplied moment that moves on with real
 * time. Seconds are counted as if the local clock showed UTC, so ToString and Parse use the UTC
 * functions and no time zone. Set stores an offset for the run, and Now adds the real time to it.
 */
#include "engine/core/calendar.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace Engine {
namespace {

struct SuppliedDate {
    std::optional<int64_t> atStart;
};

/// The real time of the run in whole seconds. However long the frames it was given, the sum with a
/// date stays within 64 bits.
int64_t RealSeconds()
{
    constexpr double Longest = 1e15;
    return static_cast<int64_t>(std::clamp(Time::RealNow(), -Longest, Longest));
}

} // namespace

int64_t DateTime::Day() const
{
    // Division rounds toward zero, so moments before 1970 need one less: -1 / 86400 is 0, but the
    // day is -1.
    return seconds / SecondsInDay - (seconds % SecondsInDay < 0 ? 1 : 0);
}

std::string DateTime::ToString() const
{
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const std::string terminated(text);
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d", "%Y/%m/%d"}) {
        std::tm parts{};
        const char* end = strptime(terminated.c_str(), format, &parts);
        // The whole text must be used up: "2031-04-09 17" fits a date alone only in part, and is
        // refused.
        if (end && *end == '\0')
            return DateTime{timegm(&parts)};
    }
    return std::nullopt;
}

DateTime Calendar::Now()
{
    if (const auto atStart = PerRun<SuppliedDate>().atStart)
        return {*atStart + RealSeconds()};
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {now + parts.tm_gmtoff};
}

void Calendar::Set(DateTime now)
{
    PerRun<SuppliedDate>().atStart = now.seconds - RealSeconds();
}

} // namespace Engine

#include "engine/core/calendar.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

#include <fmt/core.h>

#include <ctime>

namespace Engine {
namespace {

struct SuppliedDate {
    std::optional<int64_t> atStart;
};

} // namespace

int64_t DateTime::Day() const
{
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
        if (end && *end == '\0')
            return DateTime{timegm(&parts)};
    }
    return std::nullopt;
}

DateTime Calendar::Now()
{
    if (const auto atStart = PerRun<SuppliedDate>().atStart)
        return {*atStart + static_cast<int64_t>(Time::RealNow())};
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {now + parts.tm_gmtoff};
}

void Calendar::Set(DateTime now)
{
    PerRun<SuppliedDate>().atStart = now.seconds - static_cast<int64_t>(Time::RealNow());
}

} // namespace Engine

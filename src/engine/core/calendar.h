#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local date and time of day, to the second.
struct DateTime {
    static constexpr int64_t SecondsInDay = 86400;

    /// Since 1970-01-01 00:00:00 on the local calendar.
    int64_t seconds = 0;

    /// The same number for every moment of one calendar day.
    int64_t Day() const;

    /// "2031-04-09 17:05:00". Parse also takes "/" between the date's numbers, and a date alone.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

namespace Calendar {

DateTime Now();

/// Leaves the system's calendar: it is now this moment, and goes on with the real time of the frames.
void Set(DateTime now);

} // namespace Calendar
} // namespace Engine

#include "platform/regional/count_down_timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Utils {

std::string CountDownTimer::Format(float seconds)
{
    // Negative and not-a-number times read as none; a time too long for the count keeps to its end.
    const double time = std::isnan(seconds) ? 0 : std::clamp(static_cast<double>(seconds), 0.0, 1e9);
    const auto minutes = static_cast<long long>(std::floor(time / 60));
    const auto rest = static_cast<long long>(std::floor(std::fmod(time, 60.0)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void CountDownTimer::SetTime(float seconds)
{
    _timeText.SetText(Format(seconds));
}

} // namespace Utils

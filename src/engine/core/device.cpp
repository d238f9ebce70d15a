/*
 * Holds one set of facts about the machine for each run, and asks the system for its name, model
 * and locale. OpenUrl and Quit leave the deed to others: one hands a checked address to the
 * browser callback, the other sets a flag.
 */
#include "engine/core/device.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Engine {

Device& Device::Get()
{
    return PerRun<Device>();
}

void Device::OpenUrl(const std::string& url) const
{
    // The letter is unsigned because bytes above 0x7F could otherwise be negative, and would be
    // refused along with spaces and control characters.
    const bool isWebAddress = (url.starts_with("http://") || url.starts_with("https://")) &&
                              std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    if (!isWebAddress) {
        Log::Warning("\"{}\" is not a web address, and is not opened.", url);
        return;
    }
    Log::Info("Opening {}", url);
    if (browser)
        browser(url);
}

void Device::Quit()
{
    Log::Info("Quit requested.");
    isQuitRequested = true;
}

std::string Device::Version()
{
    return TOLVANE_VERSION;
}

std::string Device::OperatingSystem()
{
    utsname system{};
    if (uname(&system) != 0)
        return "Unknown";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Device::Model()
{
    utsname system{};
    return uname(&system) == 0 ? fmt::format("Desktop {}", system.machine) : "Desktop";
}

int64_t Device::SessionNumber()
{
    // Taken on the first call and the same from then on, even when the process runs the game
    // twice.
    static const int64_t started =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return started;
}

SystemLanguage Device::UserLanguage()
{
    using enum SystemLanguage;
    // The first variable that is set and not empty decides, even if its language is not in the
    // list below.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        const std::string_view name(locale);
        // Cuts off territory, encoding and modifier: "uk_UA.UTF-8" becomes "uk". A name without
        // them, such as "C", is kept whole and gives Other.
        const std::string_view code = name.substr(0, name.find_first_of("_.@"));
        for (const auto& [known, language] : {std::pair{"en", English},
                                              {"ru", Russian},
                                              {"be", Belarusian},
                                              {"uk", Ukrainian},
                                              {"zh", Chinese}})
            if (code == known)
                return language;
        return Other;
    }
    return English;
}

} // namespace Engine

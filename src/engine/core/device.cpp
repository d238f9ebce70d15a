#include "engine/core/device.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

Device& Device::Get()
{
    return PerRun<Device>();
}

void Device::OpenUrl(const std::string& url) const
{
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

SystemLanguage Device::UserLanguage()
{
    using enum SystemLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        const std::string_view name(locale);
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

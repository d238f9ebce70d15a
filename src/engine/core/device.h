#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// What kind of system the game was built for.
enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

enum class SystemLanguage { English, Russian, Belarusian, Ukrainian, Chinese, Other };

/// What the game may know of the machine and the program that it runs in. The program fills it in at
/// the start; the window, when there is one, keeps the screen's figures up to date.
struct Device {
    static Device& Get();

    std::string assetsFolder;
    /// Where the preferences and other saved files live. With none, nothing is stored.
    std::string dataFolder;
    /// The level editor's program, as opposed to the game as it is on a phone.
    bool isAuthoringTool = false;
    SystemLanguage language = SystemLanguage::English;

    /// In pixels.
    Vec2 screenSize{540, 960};
    /// What a notch or a system bar takes from the bottom left and from the top right.
    Vec2 unsafeMin;
    Vec2 unsafeMax;

    /// Hands a web address to the system's browser. With none, addresses are only logged.
    std::function<void(const std::string&)> browser;
    bool isQuitRequested = false;

    Rect SafeArea() const { return {unsafeMin, screenSize - unsafeMin - unsafeMax}; }

    /// Opens an http or https address, and refuses any other with a warning.
    void OpenUrl(const std::string& url) const;

    /// Asks the program to end after this frame.
    void Quit();

    static std::string Version();

    /// The application's identifier, as the stores know it.
    static constexpr const char* Identifier = "com.tolvane.game";
    /// The system's name, release and machine, such as "Linux 6.1.0-13-amd64 x86_64".
    static std::string OperatingSystem();
    /// What the machine is, for a server's logs, such as "Desktop x86_64".
    static std::string Model();
    /// Tells this run of the program from others in reports: the moment it began, in Unix seconds.
    static int64_t SessionNumber();

    /// The language of the user's locale.
    static SystemLanguage UserLanguage();
};

} // namespace Engine

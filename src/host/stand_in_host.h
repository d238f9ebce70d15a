#pragma once

#include "engine/host/host.h"
#include "host/stand_in_answers.h"

#include <functional>
#include <map>

namespace Host {

/// The host on the desktop: it plays the publisher's Java bridge from a file of answers, logs each call,
/// and sends advert results and the end of the game-parameter fetch back as messages, in the forms the
/// game's facade reads. A rewarded or interstitial placement that opens stays open until Finish says how
/// it ended; the other placements only show and hide. The activity hands out a vibrator, which notes
/// what it is asked; a phone of SDK 26 or later also has the class that makes vibration effects. The
/// publisher's privacy and user-agreement pages show, as pages, until ClosePage.
class StandInHost : public Engine::IHost {
public:
    static constexpr const char* BridgeClass = "com.ostrel.game.AndroidBridge";
    static constexpr const char* VersionClass = "android.os.Build$VERSION";
    static constexpr const char* EffectClass = "android.os.VibrationEffect";
    /// The host activity's own class, which says whether its debug dialog may be asked for.
    static constexpr const char* ActivityClass = "org.pyv.w.AppActivity";
    /// The analytics library: it logs its events, and answers a fetch of the remote variables with a
    /// message to the entity that asks for them.
    static constexpr const char* AnalyticsClass = "com.tolvane.analytics.Events";
    /// The publisher's pages, as Shown() names them while they are open.
    static constexpr const char* PrivacyPage = "privacy_policy";
    static constexpr const char* AgreementPage = "user_agreement";

    explicit StandInHost(StandInAnswers answers);
    /// Throws Engine::FileError.
    static std::shared_ptr<StandInHost> FromFile(const std::string& path);

    bool HasClass(const std::string& className) override;
    Engine::HostValue GetStatic(const std::string& className, const std::string& field) override;
    Engine::HostValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::HostArguments& arguments) override;
    Engine::HostValue Call(const Engine::HostObject& object, const std::string& method,
                           const Engine::HostArguments& arguments) override;

    enum class Kind { Rewarded, Interstitial, Banner, Native, MiniVideo, Page };
    static Kind KindOf(const std::string& placement);

    /// The placements and pages showing now, with where a positioned one stands (pixels from the top left).
    struct Showing {
        Kind kind;
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };
    const std::map<std::string, Showing>& Shown() const { return _shown; }

    /// Ends a rewarded or interstitial placement that is showing and sends its result.
    void Finish(std::string placement, bool isSuccess);
    /// Takes one of the publisher's pages down; nothing is sent back.
    void ClosePage(const std::string& page);

    const StandInAnswers& Answers() const { return _answers; }

    /// What the vibrator was asked, in order: "vibrate(25)",
    /// "vibrate(VibrationEffect.createOneShot(25, 64))", "cancel()".
    const std::vector<std::string>& Vibrations() const { return _vibrations; }

private:
    using Method = std::function<Engine::HostValue(const Engine::HostArguments&)>;

    bool IsReady(const std::string& placement) const;
    Engine::HostValue Open(const std::string& placement);
    Engine::HostValue Place(const Engine::HostArguments& arguments);
    Engine::HostValue Close(const std::string& placement);
    Engine::HostValue OpenPage(const std::string& page);
    bool HasEffects() const;
    Engine::HostValue MakeEffect(const std::string& method, const Engine::HostArguments& arguments);
    Engine::HostValue Vibrate(const std::string& method, const Engine::HostArguments& arguments);
    Engine::HostValue Analytics(const std::string& method, const Engine::HostArguments& arguments);

    StandInAnswers _answers;
    std::map<std::string, Method> _methods;
    std::map<std::string, Showing> _shown;
    std::vector<std::string> _vibrations;
};

} // namespace Host

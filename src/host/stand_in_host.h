#pragma once

#include "engine/host/host.h"
#include "host/stand_in_answers.h"

#include <functional>
#include <map>

namespace Host {

/// The host on the desktop: it plays the publisher's Java bridge from a file of answers, logs each call,
/// and sends advert results and the end of the game-parameter fetch back as messages, in the forms the
/// game's facade reads. A rewarded or interstitial placement that opens stays open until Finish says how
/// it ended; the other placements only show and hide.
class StandInHost : public Engine::IHost {
public:
    static constexpr const char* BridgeClass = "com.ostrel.game.AndroidBridge";

    explicit StandInHost(StandInAnswers answers);
    /// Throws Engine::FileError.
    static std::shared_ptr<StandInHost> FromFile(const std::string& path);

    bool HasClass(const std::string& className) override;
    Engine::HostValue GetStatic(const std::string& className, const std::string& field) override;
    Engine::HostValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::HostArguments& arguments) override;
    Engine::HostValue Call(const Engine::HostObject& object, const std::string& method,
                           const Engine::HostArguments& arguments) override;

    enum class Kind { Rewarded, Interstitial, Banner, Native, MiniVideo };
    static Kind KindOf(const std::string& placement);

    /// The placements showing now, with where a positioned one stands (pixels from the top left).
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

    const StandInAnswers& Answers() const { return _answers; }

private:
    using Method = std::function<Engine::HostValue(const Engine::HostArguments&)>;

    bool IsReady(const std::string& placement) const;
    Engine::HostValue Open(const std::string& placement);
    Engine::HostValue Place(const Engine::HostArguments& arguments);
    Engine::HostValue Close(const std::string& placement);

    StandInAnswers _answers;
    std::map<std::string, Method> _methods;
    std::map<std::string, Showing> _shown;
};

} // namespace Host

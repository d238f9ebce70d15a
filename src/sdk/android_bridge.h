#pragma once

#include "engine/host/host.h"
#include "sdk/singleton.h"

#include <optional>

namespace Mivo {

/// Makes the calls into the host's Java side: static methods of the bridge class when the host has one,
/// else instance methods of the current activity. Made on the first call; throws Engine::HostError when
/// no host is installed or the host has no current activity.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
public:
    static constexpr const char* BridgeClass = "com.ostrel.game.AndroidBridge";
    static constexpr const char* FallbackClass = "androidx.appcompat.app.nat.vm.AB";

    Engine::HostValue CallFun(const std::string& funName, const Engine::HostArguments& args = {});

    template <class R>
    R CallFun(const std::string& funName, const Engine::HostArguments& args = {})
    {
        return Engine::Host::As<R>(CallFun(funName, args));
    }

    /// The activity's own method, without arguments.
    void CallActivityFun(const std::string& funName);

private:
    friend class Extend::Singleton<AndroidBridge>;
    void OnSingletonInit() override;

    std::optional<Engine::HostObject> curActivity;
    std::optional<std::string> androidBridgeClass;
};

} // namespace Mivo

/*
 * Chooses once, at the singleton's start, where calls to Java go, and keeps that choice for
 * CallFun. The activity is looked up even when a bridge class was found, because CallActivityFun
 * needs it.
 */
#include "sdk/android_bridge.h"

namespace Mivo {

void AndroidBridge::OnSingletonInit()
{
    Engine::IHost& host = Engine::Host::Get();
    // The first class found wins. When both are absent androidBridgeClass stays empty, which sends
    // CallFun to the activity.
    for (const char* name : {BridgeClass, FallbackClass}) {
        if (host.HasClass(name)) {
            androidBridgeClass = name;
            break;
        }
        Engine::Log::Warning("AndroidBridge:OnsingletonInit can't find '{}'", name);
    }
    Engine::HostValue activity = host.GetStatic(Engine::IHost::PlayerClass, "currentActivity");
    if (const auto* object = std::get_if<Engine::HostObject>(&activity))
        curActivity = *object;
    else
        throw Engine::HostError("AndroidManger curActivity is null !");
}

Engine::HostValue AndroidBridge::CallFun(const std::string& funName, const Engine::HostArguments& args)
{
    Engine::IHost& host = Engine::Host::Get();
    if (androidBridgeClass)
        return host.CallStatic(*androidBridgeClass, funName, args);
    // Relies on OnSingletonInit, which throws unless it has filled curActivity.
    return host.Call(*curActivity, funName, args);
}

void AndroidBridge::CallActivityFun(const std::string& funName)
{
    if (curActivity)
        Engine::Host::Get().Call(*curActivity, funName, {});
}

} // namespace Mivo

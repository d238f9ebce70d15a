/*
 * Maps the back ends' virtual methods to named Java methods through AndroidBridge. Three local
 * helpers carry the calls and differ only in the result: Call drops it, Text reads a string, Flag
 * reads a bool. The method names are plain strings looked up by the host at run time, so a
 * misspelt one still compiles. Nothing here catches Engine::HostError, so it passes on to the
 * caller.
 */
#include "sdk/back_ends.h"

#include "sdk/android_bridge.h"

namespace Mivo {
namespace {

void Call(const std::string& method, const Engine::HostArguments& arguments = {})
{
    // The first use of Instance also sets up the bridge, so an error about a missing host or
    // activity can surface from whichever method is called first.
    AndroidBridge::Instance().CallFun(method, arguments);
}

std::string Text(const std::string& method, const Engine::HostArguments& arguments = {})
{
    return AndroidBridge::Instance().CallFun<std::string>(method, arguments);
}

bool Flag(const std::string& method, const Engine::HostArguments& arguments = {})
{
    return AndroidBridge::Instance().CallFun<bool>(method, arguments);
}

} // namespace

void ADAndroid::OpenAd(const std::string& name)
{
    Call("openAd", {name});
}

void ADAndroid::OpenAd(const std::string& name, int width, int height, int x, int y)
{
    // Goes to the same Java method as OpenYsAd, told apart by the argument count: five here, six
    // there with the closing 1.
    Call("openYsAd", {name, width, height, x, y});
}

void ADAndroid::OpenYsAd(const std::string& name, int width, int height, int x, int y)
{
    Call("openYsAd", {name, width, height, x, y, 1});
}

void ADAndroid::CloseAd(const std::string& name)
{
    Call("closeAd", {name});
}

bool ADAndroid::IsAdReady(const std::string& name)
{
    return Flag("isAdReady", {name});
}

void CoreAndroid::OpenPrivacyPolicy()
{
    Call("openPrivacyPolicy");
}

void CoreAndroid::OpenUserAgreementByWeb()
{
    Call("openUserAgreementByWeb");
}

void CoreAndroid::OpenFeedback()
{
    Call("openFeedback");
}

std::string CoreAndroid::GetChannel()
{
    return Text("getChannel");
}

std::string CoreAndroid::GetAppid()
{
    return Text("getAppid");
}

std::string CoreAndroid::GetLsn()
{
    return Text("getLsn");
}

// The key is passed on unchanged and the host's text comes back as it is; what it means is left to
// the caller.
std::string CoreAndroid::GetCustomSwitch(const std::string& key)
{
    return Text("getCustomSwitch", {key});
}

void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title)
{
    Call("openActivityWeb", {url, title});
}

void CoreAndroid::InitGameConfig(int version)
{
    Call("initGameConfig", {version});
}

std::string CoreAndroid::GetConfigValue(const std::string& key)
{
    return Text("getConfigValue", {key});
}

std::string CoreAndroid::getBuyUserId()
{
    return Text("getBuyUserId");
}

std::string CoreAndroid::getConfigTarnuValue(const std::string& key)
{
    return Text("getConfigTarnuValue", {key});
}

void TjAndroid::TJCustomEvent(const std::string& eventId)
{
    Call("TJCustomEvent", {eventId});
}

// Shares its Java name with the overload above, so the host picks by one or two arguments.
void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label)
{
    Call("TJCustomEvent", {eventId, label});
}

void TjAndroid::StartLevel(const std::string& level)
{
    Call("startLevel", {level});
}

// The score is sent as text, as the level is, so the caller formats both.
void TjAndroid::FinishLevel(const std::string& level, const std::string& score)
{
    Call("finishLevel", {level, score});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score)
{
    Call("failLevel", {level, score});
}

bool PayAndroid::IsSupportExit()
{
    return Flag("isSupportExit");
}

void PayAndroid::OpenExitGame()
{
    Call("openExitGame");
}

bool PayAndroid::IsMoreGameBtn()
{
    return Flag("isMoreGameBtn");
}

void PayAndroid::OpenMoreGame()
{
    Call("openMoreGame");
}

void ToolAndroid::ApplicationExit()
{
    Call("applicationExit");
}

} // namespace Mivo

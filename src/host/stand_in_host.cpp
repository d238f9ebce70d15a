/*
 * Answers the game's Java-style calls from a StandInAnswers record. CallStatic and Call route by
 * class, object and method name, and the bridge's own methods run from the _methods table filled
 * in the constructor; a name that is not handled raises HostError. Opening an advert or page only
 * puts an entry into _shown, which the display side reads through Shown() and ends through Finish
 * or ClosePage. Advert results and fetched values leave as messages to named entities, not as
 * return values.
 */
#include "host/stand_in_host.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace Host {
namespace {

// Call recognises objects by comparing them with these, so GetStatic and getSystemService have to
// hand out these same values.
const Engine::HostObject Activity{"activity"};
const Engine::HostObject Vibrator{"vibrator"};
const Engine::HostObject ApplicationContext{"application"};
constexpr const char* ToastClass = "android.widget.Toast";

/// The first SDK whose vibrator takes effects.
constexpr int EffectsSdk = 26;
/// What the phone answers for "use the vibrator's own strength".
constexpr int DefaultAmplitude = -1;

// Renders a value for the log and for the names that effects and toasts carry. Text is quoted, so
// the string "5" can be told from the number 5. The last branch passes the value straight to fmt,
// so a held type that fmt cannot format needs a branch of its own.
std::string Describe(const Engine::HostValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return fmt::format("\"{}\"", held);
            else if constexpr (std::is_same_v<T, Engine::HostObject>)
                return held.name;
            else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<int64_t>>)
                return fmt::format("[{}]", fmt::join(held, ", "));
            else
                return fmt::format("{}", held);
        },
        value);
}

std::string DescribeAll(const Engine::HostArguments& arguments)
{
    std::vector<std::string> described;
    for (const Engine::HostValue& argument : arguments)
        described.push_back(Describe(argument));
    return fmt::format("{}", fmt::join(described, ", "));
}

// A missing argument reads as empty text instead of reaching past the end, so a call with too few
// arguments still gets an answer.
std::string TextAt(const Engine::HostArguments& arguments, size_t index)
{
    return index < arguments.size() ? Engine::Host::As<std::string>(arguments[index]) : std::string();
}

// A missing number reads as 0, in the same way as TextAt.
int NumberAt(const Engine::HostArguments& arguments, size_t index)
{
    return index < arguments.size() ? Engine::Host::As<int>(arguments[index]) : 0;
}

// Uses find, since operator[] would add an empty entry for each unknown key. The caller cannot
// tell a missing key from one listed with an empty value.
std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key)
{
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

/// The remote variables, as the analytics library sends them.
struct Remote {
    std::map<std::string, int> values;
    RECORD_FIELDS(values)
};

// What the game hears when a rewarded or interstitial advert ends: adResult is 0 for success and 1
// for a failure, which is also the default.
struct Result {
    std::string adName;
    int adResult = 1;
    RECORD_FIELDS(adName, adResult)
};

} // namespace

// Fills the table of bridge methods. Many entries capture this, so the host must stay at one
// address: in a copied or moved host they would still point at the old one. FromFile builds it in
// place for shared ownership.
StandInHost::StandInHost(StandInAnswers answers) : _answers(std::move(answers))
{
    // Copies the value into the lambda, so these answers are fixed here, while the switch,
    // configuration and parameter entries look theirs up at each call.
    auto text = [](std::string value) {
        return [value](const Engine::HostArguments&) -> Engine::HostValue { return value; };
    };
    // For methods that are known but have no effect here: the call is accepted and logged with an
    // empty answer, where an unlisted name would raise HostError.
    auto nothing = [](const Engine::HostArguments&) -> Engine::HostValue { return {}; };
    _methods = {
        {"getChannel", text(_answers.channel)},
        {"getAppid", text(_answers.appid)},
        {"getLsn", text(_answers.lsn)},
        {"getBuyUserId", text(_answers.buyUserId)},
        {"getSystemVersion", text(_answers.systemVersion)},
        {"getCustomSwitch",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.switches, TextAt(a, 0))); }},
        {"getConfigTarnuValue",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.configuration, TextAt(a, 0))); }},
        {"getConfigValue",
         [this](const auto& a) { return Engine::HostValue(Lookup(_answers.parameters, TextAt(a, 0))); }},
        {"initGameConfig",
         [](const auto&) {
             // Sent from inside the call, so the receiver may hear it before the caller of
             // initGameConfig has its return value.
             Engine::Host::SendMessage("CoreManager", "GetGameConfigCallBack", "0");
             return Engine::HostValue();
         }},
        {"isAdReady", [this](const auto& a) { return Engine::HostValue(IsReady(TextAt(a, 0))); }},
        {"openAd", [this](const auto& a) { return Open(TextAt(a, 0)); }},
        {"openYsAd", [this](const auto& a) { return Place(a); }},
        {"closeAd", [this](const auto& a) { return Close(TextAt(a, 0)); }},
        {"isSupportExit", [this](const auto&) { return Engine::HostValue(_answers.supportExit); }},
        {"isMoreGameBtn", [this](const auto&) { return Engine::HostValue(_answers.moreGames); }},
        {"openExitGame", nothing},
        {"openMoreGame", nothing},
        {"openActivityWeb", nothing},
        {"openPrivacyPolicy", [this](const auto&) { return OpenPage(PrivacyPage); }},
        {"openUserAgreementByWeb", [this](const auto&) { return OpenPage(AgreementPage); }},
        {"openFeedback", nothing},
        {"TJCustomEvent", nothing},
        {"startLevel", nothing},
        {"finishLevel", nothing},
        {"failLevel", nothing},
        {"applicationExit",
         [](const auto&) {
             // The phone's activity finishes: the program ends after this frame.
             Engine::Device::Get().Quit();
             return Engine::HostValue();
         }},
        {"ScreenDebugDialog", nothing},
        {"screenDebugDialog", nothing},
    };
}

std::shared_ptr<StandInHost> StandInHost::FromFile(const std::string& path)
{
    return std::make_shared<StandInHost>(Engine::Json::ReadFile<StandInAnswers>(path));
}

// The effect class depends on the SDK number: with androidSdk 25 it is absent, with 26 it is
// there. GetStatic and CallStatic make the same check, so the three have to agree.
bool StandInHost::HasClass(const std::string& className)
{
    return className == BridgeClass || className == PlayerClass || className == VersionClass ||
           className == ActivityClass || className == ToastClass || className == AnalyticsClass ||
           (className == EffectClass && HasEffects());
}

// The way to the vibrator starts here: the game takes currentActivity, asks it through Call for
// the "vibrator" service, and calls "vibrate" on the object it gets.
Engine::HostValue StandInHost::GetStatic(const std::string& className, const std::string& field)
{
    if (className == PlayerClass && field == "currentActivity")
        return Activity;
    if (className == VersionClass && field == "SDK_INT")
        return _answers.androidSdk;
    if (className == EffectClass && field == "DEFAULT_AMPLITUDE" && HasEffects())
        return DefaultAmplitude;
    throw Engine::HostError(fmt::format("The host has no field {}.{}", className, field));
}

// The special classes are handled first; what is left must be a bridge method from the table.
Engine::HostValue StandInHost::CallStatic(const std::string& className, const std::string& method,
                                          const Engine::HostArguments& arguments)
{
    if (className == EffectClass && HasEffects() && (method == "createOneShot" || method == "createWaveform"))
        return MakeEffect(method, arguments);
    // The text is the second argument, after the context. With "Hi" the object is named
    // toast("Hi"), and Call later knows it by the "toast(" at its start; without a text the name
    // holds null.
    if (className == ToastClass && method == "makeText")
        return Engine::HostObject{
            fmt::format("toast({})", Describe(arguments.size() > 1 ? arguments[1] : Engine::HostValue()))};
    if (className == ActivityClass && method == "IsQV") {
        Engine::Log::Info("host: IsQV() -> {}", _answers.debugDialog);
        return _answers.debugDialog;
    }
    if (className == AnalyticsClass)
        return Analytics(method, arguments);
    auto found = _methods.find(method);
    // The class is checked along with the name, because a bridge method asked of another class
    // must still fail.
    if (className != BridgeClass || found == _methods.end())
        throw Engine::HostError(fmt::format("The host has no method {}.{}", className, method));
    // The method runs before its line is logged, as the line includes the answer; anything the
    // method logs itself therefore appears above it.
    Engine::HostValue answer = found->second(arguments);
    Engine::Log::Info(fmt::format("host: {}({}) -> {}", method, DescribeAll(arguments), Describe(answer)));
    return answer;
}

// Handles calls on objects. The vibrator, the toasts and two activity methods are served here;
// other activity calls go on to the bridge, so isAdReady answers alike on the activity and on the
// bridge class.
Engine::HostValue StandInHost::Call(const Engine::HostObject& object, const std::string& method,
                                    const Engine::HostArguments& arguments)
{
    if (object == Vibrator && (method == "vibrate" || method == "cancel"))
        return Vibrate(method, arguments);
    if (object == Activity && method == "getSystemService") {
        const std::string service = TextAt(arguments, 0);
        Engine::Log::Info("host: getSystemService(\"{}\")", service);
        // Any other service gets an empty value, as if the phone did not have it, not an error.
        return service == "vibrator" ? Engine::HostValue(Vibrator) : Engine::HostValue();
    }
    if (object == Activity && method == "getApplicationContext")
        return ApplicationContext;
    // Each toast carries its own text in its name, so no single constant could match them and the
    // prefix is tested instead.
    if (object.name.starts_with("toast(") && method == "show") {
        Engine::Log::Info("host: {}.show()", object.name);
        return {};
    }
    if (object != Activity)
        throw Engine::HostError(fmt::format("The host has no method {}.{}", object.name, method));
    // Naming the bridge class passes by the special classes in CallStatic, and an unknown method
    // raises an error that names the bridge.
    return CallStatic(BridgeClass, method, arguments);
}

bool StandInHost::HasEffects() const
{
    return _answers.androidSdk >= EffectsSdk;
}

Engine::HostValue StandInHost::MakeEffect(const std::string& method, const Engine::HostArguments& arguments)
{
    // The effect carries its own description, so that the vibrator can tell what it plays.
    return Engine::HostObject{fmt::format("VibrationEffect.{}({})", method, DescribeAll(arguments))};
}

// Nothing vibrates: the request is written down as text and stays in _vibrations for the host's
// whole life. An effect argument appears under the description that MakeEffect gave it.
Engine::HostValue StandInHost::Vibrate(const std::string& method, const Engine::HostArguments& arguments)
{
    std::string call = fmt::format("{}({})", method, DescribeAll(arguments));
    // Logged before the move on the next line, which leaves the string's content unspecified.
    Engine::Log::Info("host: vibrator.{}", call);
    _vibrations.push_back(std::move(call));
    return {};
}

Engine::HostValue StandInHost::Analytics(const std::string& method, const Engine::HostArguments& arguments)
{
    // The entries are C strings but method is a std::string, so the search compares characters and
    // not pointers.
    static constexpr std::array Events = {"initialize", "addDesignEvent", "addProgressionEvent",
                                          "addAdEvent"};
    if (method == "fetchRemoteConfig") {
        Engine::Log::Info("host: analytics.fetchRemoteConfig()");
        // When the file leaves abTests out, an empty map is sent, so the asker still gets its
        // message.
        Remote remote{.values = _answers.abTests.value_or(std::map<std::string, int>())};
        Engine::Host::SendMessage("VandryRemoteConfig", "OnValuesFetched", Engine::Json::Write(remote));
        return {};
    }
    if (std::ranges::find(Events, method) == Events.end())
        throw Engine::HostError(fmt::format("The host has no method {}.{}", AnalyticsClass, method));
    // The keys of "initialize" stay out of the log.
    Engine::Log::Info("host: analytics.{}({})", method,
                      method == "initialize" ? "..." : DescribeAll(arguments));
    return {};
}

// Exact names are tested first, then the ending: "double_mfzs" is rewarded, and a name that
// matches nothing is an interstitial. Page is not among the results, since only OpenPage sets it.
StandInHost::Kind StandInHost::KindOf(const std::string& placement)
{
    if (placement == "banner")
        return Kind::Banner;
    if (placement == "load_msg")
        return Kind::Native;
    if (placement == "mini_video")
        return Kind::MiniVideo;
    if (placement.ends_with("mfzs"))
        return Kind::Rewarded;
    return Kind::Interstitial;
}

bool StandInHost::IsReady(const std::string& placement) const
{
    return std::ranges::find(_answers.ready, placement) != _answers.ready.end();
}

// A rewarded or interstitial placement that is not ready is answered with result 1 during this
// call. One that is ready waits in _shown for Finish. The other kinds send nothing, and when not
// ready they simply do not appear.
Engine::HostValue StandInHost::Open(const std::string& placement)
{
    const Kind kind = KindOf(placement);
    const bool isReady = IsReady(placement);
    if (kind == Kind::Rewarded || kind == Kind::Interstitial) {
        // The game always hears how it ended; a placement already showing answers once, when it ends.
        if (!isReady)
            Engine::Host::SendMessage("ADManager", "VideoCallBack",
                                      Engine::Json::Write(Result{placement, 1}));
        else
            _shown[placement] = {kind};
    } else if (isReady) {
        _shown[placement] = {kind};
    }
    return {};
}

// The arguments are the placement, width, height, x and y, in the order of Showing's fields, which
// the braces fill by position. For example ("load_msg", 600, 300, 60, 200) shows a native box of
// 600 by 300 at x 60, y 200. A placement that is not ready is ignored.
Engine::HostValue StandInHost::Place(const Engine::HostArguments& arguments)
{
    const std::string placement = TextAt(arguments, 0);
    if (IsReady(placement))
        _shown[placement] = {KindOf(placement), NumberAt(arguments, 1), NumberAt(arguments, 2),
                             NumberAt(arguments, 3), NumberAt(arguments, 4)};
    return {};
}

// Rewarded and interstitial adverts stay, because the game is waiting for a result that only
// Finish sends; removing one here would leave it without an answer.
Engine::HostValue StandInHost::Close(const std::string& placement)
{
    auto found = _shown.find(placement);
    if (found != _shown.end() && found->second.kind != Kind::Rewarded &&
        found->second.kind != Kind::Interstitial)
        _shown.erase(found);
    return {};
}

// Pages do not depend on the ready list, and opening one twice still leaves a single entry.
Engine::HostValue StandInHost::OpenPage(const std::string& page)
{
    _shown[page] = {Kind::Page};
    return {};
}

void StandInHost::ClosePage(const std::string& page)
{
    auto found = _shown.find(page);
    // The kind is checked so that an advert's name passed here cannot take the advert down without
    // its result.
    if (found != _shown.end() && found->second.kind == Kind::Page)
        _shown.erase(found);
}

// The placement is taken by value because AdvertCards::Update passes the key of the very entry
// erased here, and the log and the message still need the name afterwards.
void StandInHost::Finish(std::string placement, bool isSuccess)
{
    auto found = _shown.find(placement);
    // A placement that has already ended is ignored, so a showing gives one result even if a close
    // click and the countdown both report it.
    if (found == _shown.end() ||
        (found->second.kind != Kind::Rewarded && found->second.kind != Kind::Interstitial))
        return;
    // Erased before the message goes out, so a receiver that opens the same placement again in
    // reply does not have its new entry removed.
    _shown.erase(found);
    Engine::Log::Info("host: {} {}", placement, isSuccess ? "watched" : "closed early");
    Engine::Host::SendMessage("ADManager", "VideoCallBack",
                              Engine::Json::Write(Result{placement, isSuccess ? 0 : 1}));
}

} // namespace Host

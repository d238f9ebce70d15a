/*
 * Fetches the publisher's parameters, decides from them whether the red packets are on, and opens
 * the packet or cash-out window. CheckShowHongbao starts the fetch, and the rest runs in its
 * callback once onGameParamFectched is told the result. The flag, the cache, the waiting callback
 * and the loaded player data share one PerRun state. When a window is not wanted, the handler runs
 * at once, so the caller's flow goes on.
 */
#include "platform/regional/hongbao/hongbao_ctrl.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "game/services/storage_util.h"
#include "platform/regional/hongbao/hong_bao_time.h"
#include "platform/regional/hongbao/hongbao_uis.h"
#include "sdk/core_manager.h"

#include <optional>

namespace HongbaoStarter {
namespace {

constexpr const char* Prefix = "@@@@@@@@@ ";
constexpr const char* ParamPrefix = "@@@@@@@@@@@@@@@@@@ ";

struct CtrlState {
    bool isEnable = false;
    bool isGameParamsGot = false;
    // One slot: a second fetch replaces the callback of the first, and the callback stays set
    // after it has run.
    std::function<void(bool)> cbGetGameParams;
    std::map<std::string, std::string> gameConfigs;
    std::optional<HongbaoData> data;
};

CtrlState& State()
{
    return Engine::PerRun<CtrlState>();
}

std::string Trimmed(const std::string& text)
{
    // For "  1\n" first and last both fall on index 2, and the length 2 - 2 + 1 keeps "1"; blank
    // text gives an empty string.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

const char* YesNo(bool value)
{
    return value ? "True" : "False";
}

} // namespace

HongbaoData& HongbaoData::inst()
{
    std::optional<HongbaoData>& data = State().data;
    if (!data)
        data = Game::Services::StorageUtil::LoadData<HongbaoData>(SAVE_KEY).value_or(HongbaoData());
    return *data;
}

void HongbaoData::Save() const
{
    Game::Services::StorageUtil::SaveData(*this, SAVE_KEY);
}

bool& PlatformUtil::IsGameParamsGot()
{
    return State().isGameParamsGot;
}

std::map<std::string, std::string>& PlatformUtil::GameConfigs()
{
    return State().gameConfigs;
}

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version)
{
    // Callback, flag and listener are in place before InitGameConfig, so that even an answer
    // during that call finds them. Without a CoreManager the flag stays false and
    // GetGameParamValue keeps returning defaults.
    State().cbGetGameParams = std::move(callback);
    IsGameParamsGot() = false;
    if (Mivo::CoreManager* core = Mivo::CoreManager::Instance()) {
        core->SetOnNewConfigFectched(&PlatformUtil::onGameParamFectched);
        core->InitGameConfig(version);
    }
}

void PlatformUtil::onGameParamFectched(bool success)
{
    // Values cached from an earlier fetch are dropped, so the next lookup asks again. The flag is
    // set after a failed fetch too; the callback alone learns of the failure.
    GameConfigs().clear();
    IsGameParamsGot() = true;
    // Calling a copy lets the callback start another fetch, which overwrites the stored one,
    // without destroying the function that is running.
    if (const auto callback = State().cbGetGameParams)
        callback(success);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue)
{
    // Nothing is cached before the fetch, so a default returned here cannot hide the value that
    // arrives later.
    if (!IsGameParamsGot())
        return defValue;
    auto& cache = GameConfigs();
    if (const auto found = cache.find(key); found != cache.end()) {
        Engine::Log::Info("{}GetGameParamValue({}): value={} ", ParamPrefix, key, found->second);
        return found->second;
    }
    if (Engine::Device::Get().isAuthoringTool) {
        Engine::Log::Info("{}GetGameParamValue({}): defaultValue={} ", ParamPrefix, key, defValue);
        cache[key] = defValue;
        return defValue;
    }
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    const std::string value = Trimmed(core ? core->GetConfigValue(key) : std::string());
    cache[key] = value;
    if (value.empty()) {
        Engine::Log::Info("{}GetGameParamValue({}): getValue={}, set to defaultValue={} ", ParamPrefix, key,
                          value, defValue);
        // The first caller's default holds until the next fetch: after a blank "hbsh" read with
        // "0", a later call with "1" still gets "0".
        cache[key] = defValue;
        return defValue;
    }
    Engine::Log::Info("{}GetGameParamValue({}): getValue={} ", ParamPrefix, key, value);
    return value;
}

bool& HongbaoCtrl::isEnable()
{
    return State().isEnable;
}

void HongbaoCtrl::CheckShowHongbao(HandlerBack handlerBack)
{
    PlatformUtil::GetGameConfigs(
        [handlerBack = std::move(handlerBack)](bool success) {
            if (success) {
                const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
                // The text is compared exactly after trimming: " 1 " turns the feature on, while
                // "01" or "true" leaves it off.
                isEnable() = value == "1";
                Engine::Log::Info("{}hbsh = {}", Prefix, value);
            } else {
                Mivo::CoreManager* core = Mivo::CoreManager::Instance();
                const std::string id = core ? core->GetBuyUserId() : std::string();
                Engine::Log::Info("{}GetBuyUserId = {}", Prefix, id);
                isEnable() = id == "default";
            }
            Engine::Log::Info("{}HongbaoCtrl.isEnable = {}", Prefix, YesNo(isEnable()));
            if (isEnable()) {
                Engine::Log::Info("{}HongbaoCtrl 开始累计在线时长 ", Prefix);
                if (HongBaoTimeCtrl* timer = HongBaoTimeCtrl::inst())
                    timer->StarTotalTime();
            }
            // Called with the feature off as well, since that path runs the handler at once. The
            // handler is passed as a copy, so this callback can serve a repeated notification.
            ShowHongbaoWin(handlerBack);
        },
        2);
}

void HongbaoCtrl::ShowHongbaoWin(HandlerBack handlerBack)
{
    Engine::Log::Info("{}ShowHongbaoWin {}", Prefix, YesNo(isEnable()));
    if (isEnable() && !HongbaoData::inst().gotNewUserHongbao) {
        if (HongbaoUIs* uis = HongbaoUIs::inst())
            uis->Show<HongbaoWin>(std::move(handlerBack), false);
    } else if (handlerBack) {
        handlerBack();
    }
}

void HongbaoCtrl::ShowTixianWin(HandlerBack handlerBack)
{
    if (isEnable()) {
        if (HongbaoUIs* uis = HongbaoUIs::inst())
            uis->Show<TixianWin>(std::move(handlerBack), false);
    } else if (handlerBack) {
        handlerBack();
    }
}

} // namespace HongbaoStarter

#pragma once

#include "engine/storage/record.h"

#include <functional>
#include <map>
#include <string>

/// The regional edition's red packets: a new player's packet, one for each node of the day's online
/// time, and a balance that the cash-out window shows. The packets hold no money and the cash-out
/// window never pays.
namespace HongbaoStarter {

using HandlerBack = std::function<void()>;

/// The player's packets, saved under SAVE_KEY.
struct HongbaoData {
    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    /// The balance below which the cash-out window says there is too little; nothing is paid above it.
    static constexpr float TIXIAN_CASH = 30;

    /// Yuan collected.
    float hongbaoAmount = 0;
    /// A packet has been claimed, so the new player's one is not offered again.
    bool gotNewUserHongbao = false;
    /// Yuan of the packet now offered.
    float _USER_HONGBAO = NEW_USER_HONGBAO;

    RECORD_FIELDS(hongbaoAmount, gotNewUserHongbao, _USER_HONGBAO)

    /// Loaded on first use; a new record when nothing, or nothing readable, is stored.
    static HongbaoData& inst();
    void Save() const;
};

/// The publisher's game parameters, fetched through the CoreManager and cached by name.
class PlatformUtil {
public:
    static bool& IsGameParamsGot();
    static std::map<std::string, std::string>& GameConfigs();

    /// Starts the fetch; the callback hears whether it succeeded.
    static void GetGameConfigs(std::function<void(bool)> callback, int version);
    /// The parameter's value with blanks trimmed, or defValue before the fetch and for a blank one.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
    static void onGameParamFectched(bool success);
};

/// Starts the red packets and opens their windows.
class HongbaoCtrl {
public:
    /// Decided by each CheckShowHongbao.
    static bool& isEnable();

    /// Fetches the parameters, turns the feature on or off ("hbsh" is "1", or, when the fetch fails, the
    /// buy-user id is "default"), starts the online timer when on, and offers the new player's packet.
    static void CheckShowHongbao(HandlerBack handlerBack);
    /// The new player's packet when on and not yet claimed; otherwise the handler at once.
    static void ShowHongbaoWin(HandlerBack handlerBack);
    /// The cash-out window when on; otherwise the handler at once.
    static void ShowTixianWin(HandlerBack handlerBack);
};

/// Where the cash-out help page lives.
inline constexpr const char* HelpPageHost = "https://activity.tolvane.games/";

} // namespace HongbaoStarter

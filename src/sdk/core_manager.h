/*
 * Passes the game's questions and requests straight to a CoreBase back end. Most answers return at
 * once, but the configuration fetch ends later: SetOnNewConfigFectched stores a callback,
 * InitGameConfig starts the fetch, and the host's message reaches the callback through
 * MessageReceived. Set the callback first, because a message that finds none is dropped.
 */
#pragma once

#include "sdk/back_ends.h"
#include "sdk/persistent_singleton.h"

#include <functional>

namespace Mivo {

/// The publisher's channel, identifiers, switches, configuration values, game parameters and web pages.
/// The game-parameter fetch ends with the host's message "GetGameConfigCallBack" ("0" on success).
class CoreManager : public Extend::PersistentSingleton<CoreManager, CoreBase> {
public:
    static constexpr const char* TypeName = "CoreManager";
    using GameConfigCallback = std::function<void(bool)>;

    using PersistentSingleton::PersistentSingleton;
    // The one place that names the platform's class; the forwarding methods see only CoreBase.
    static std::unique_ptr<CoreBase> CreateBackEnd() { return std::make_unique<CoreAndroid>(); }

    std::string GetChannel() { return mInterface->GetChannel(); }
    std::string GetAppid() { return mInterface->GetAppid(); }
    std::string GetLsn() { return mInterface->GetLsn(); }
    std::string GetBuyUserId() { return mInterface->getBuyUserId(); }
    /// Off only when "0".
    std::string GetCustomSwitch(const std::string& key) { return mInterface->GetCustomSwitch(key); }
    /// Set when not empty.
    std::string getConfigTarnuValue(const std::string& key) { return mInterface->getConfigTarnuValue(key); }
    std::string GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
    // Returns no result; success or failure comes with the host's message.
    void InitGameConfig(int version) { mInterface->InitGameConfig(version); }
    // Holds one callback at a time: a new one replaces the last, and each serves a single message.
    void SetOnNewConfigFectched(GameConfigCallback callback) { getGameConfigCallFun = std::move(callback); }
    void OpenActivityWeb(const std::string& url, const std::string& title)
    {
        mInterface->OpenActivityWeb(url, title);
    }
    void OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
    void OpenFeedback() { mInterface->OpenFeedback(); }

    void GetGameConfigCallBack(const std::string& param);

    GameConfigCallback getGameConfigCallFun;

private:
    // Other method names are ignored.
    void MessageReceived(const std::string& method, const std::string& text) override;
};

} // namespace Mivo

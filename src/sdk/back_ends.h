/*
 * Separates what the managers ask for from how a platform does it. Each area has a base whose
 * methods are harmless defaults and an Android class that overrides them, so a manager can hold a
 * base pointer and call it without asking which platform it runs on. A method added to a base
 * needs its override in the Android class too, or the call quietly does nothing there.
 */
#pragma once

#include <string>

namespace Mivo {

/// The managers' platform back ends. Each base does nothing and answers false, empty or 0; the Android
/// ones call the Java bridge (AndroidBridge) with the method names and arguments the host expects.
class ADBase {
public:
    // Virtual because a back end is owned and deleted through a pointer to its base, as with the
    // CoreBase that CoreManager::CreateBackEnd returns.
    virtual ~ADBase() = default;
    // The Android class leaves this hook as it is, so calling it has no effect there.
    virtual void init() {}
    virtual void OpenAd(const std::string& /*name*/) {}
    // An overload of the name-only form. A derived class that overrides just one of the two hides
    // the other from calls made through its own type.
    virtual void OpenAd(const std::string& /*name*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void OpenYsAd(const std::string& /*name*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void CloseAd(const std::string& /*name*/) {}
    virtual bool IsAdReady(const std::string& /*name*/) { return false; }
};

// Overrides both OpenAd forms, so neither is hidden.
class ADAndroid : public ADBase {
public:
    void OpenAd(const std::string& name) override;
    void OpenAd(const std::string& name, int width, int height, int x, int y) override;
    void OpenYsAd(const std::string& name, int width, int height, int x, int y) override;
    void CloseAd(const std::string& name) override;
    bool IsAdReady(const std::string& name) override;
};

class CoreBase {
public:
    virtual ~CoreBase() = default;
    virtual void init() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    // The empty default counts as on, since CoreManager takes a switch as off only when it is "0".
    virtual std::string GetCustomSwitch(const std::string& /*key*/) { return {}; }
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void InitGameConfig(int /*version*/) {}
    // Empty also stands for no answer here, so a caller needs its own default value.
    virtual std::string GetConfigValue(const std::string& /*key*/) { return {}; }
    virtual std::string getBuyUserId() { return {}; }
    // The empty default counts as not set by CoreManager's rule.
    virtual std::string getConfigTarnuValue(const std::string& /*key*/) { return {}; }
};

// The text getters ask the host on each call and cache nothing.
class CoreAndroid : public CoreBase {
public:
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenFeedback() override;
    std::string GetChannel() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    std::string GetCustomSwitch(const std::string& key) override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    void InitGameConfig(int version) override;
    std::string GetConfigValue(const std::string& key) override;
    std::string getBuyUserId() override;
    std::string getConfigTarnuValue(const std::string& key) override;
};

// Level and score are strings throughout, so numbers are formatted before they get here.
class TjBase {
public:
    virtual ~TjBase() = default;
    virtual void init() {}
    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
};

class TjAndroid : public TjBase {
public:
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
};

// The two questions default to false, so a caller that asks before opening an exit or more-games
// page skips it on a platform without one.
class PayBase {
public:
    virtual ~PayBase() = default;
    virtual void init() {}
    virtual bool IsSupportExit() { return false; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
};

// The questions and the actions are separate host calls; the actions do not check the answers
// themselves.
class PayAndroid : public PayBase {
public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
};

class ToolBase {
public:
    virtual ~ToolBase() = default;
    virtual void init() {}
    // Without an override the game keeps running after this call.
    virtual void ApplicationExit() {}
};

class ToolAndroid : public ToolBase {
public:
    void ApplicationExit() override;
};

} // namespace Mivo

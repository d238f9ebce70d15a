#pragma once

#include "engine/core/tracked.h"
#include "engine/host/host.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::Ui {
class RectTransform;
}

/// The adapter to the short-video host platform that the regional edition was prepared for: desktop
/// shortcut, follow, share, screen recording and the launch-from-desktop check. This edition runs on no
/// such host, so every query answers "no" (the advert check "yes") and every action does nothing; a
/// callback handed to an action is never called. Only the toast reaches the phone. One lives for the
/// run, on an entity kept across scene loads; Instance is the last one created, null before it.
///
///     if (DouyinManager* host = DouyinManager::Instance(); host && host->IsDouyinHost())
///         host->StartRecord();
class DouyinManager : public Engine::Component {
public:
    using Callback = std::function<void(bool)>;
    using Component::Component;

    static DouyinManager* Instance();

    virtual ~DouyinManager() = default;

    virtual bool IsDouyinHost() const { return false; }
    virtual bool SupportHost() const { return false; }
    virtual bool IsLaunchFromDesktop() const { return false; }
    virtual bool IsAdReady() const { return true; }
    /// Answers false at once, when a callback is given.
    void HasFollowDy(const Callback& callback) const;
    /// The application's version text.
    std::string VersionCode() const;

    virtual void CreateShortcut(Callback callback);
    virtual void FollowDouyin(Callback callback);
    virtual void ShowVideoAd(Callback callback);
    virtual void ShowVideoAdNextLevel(Callback callback);
    virtual void ShareVideo(Callback callback);
    virtual void StartRecord() {}
    virtual void StopRecord(bool /*showTip*/) {}
    void StartBanner() {}
    void ShowInterstitial() {}
    void SkipToTarget() {}

    /// A short toast with the message on the phone's screen, posted to the activity's interface thread.
    void ShowToast(const std::string& message);

    /// Never set in this edition.
    bool IsRecording = false;

    /// The Java class that makes toasts.
    static constexpr const char* ToastClass = "android.widget.Toast";

protected:
    void Created() override;
    void Started() override;

private:
    /// Its own rectangle, when it stands on a canvas.
    Engine::Ui::RectTransform* rect = nullptr;
    std::string _playerClass;
    std::optional<Engine::HostObject> currentActivity;
    std::string Toast;
    std::optional<Engine::HostObject> context;
    /// The last toast's text, as handed to the host.
    std::string javaString;
};

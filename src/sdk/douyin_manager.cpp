/*
 * Keeps track of the current component and shows toasts through the host. Created registers the
 * instance, and Started then collects the activity, the toast class and the application context.
 * ShowToast needs all three, so a toast asked for before Started, or without a host, is dropped
 * silently. The platform actions have empty bodies.
 */
#include "sdk/douyin_manager.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/entity.h"

namespace {

struct Current {
    // Weak, so this record does not own the component.
    Engine::Weak<DouyinManager> instance;
};

/// Toast.LENGTH_SHORT.
constexpr int ShortToast = 0;

} // namespace

DouyinManager* DouyinManager::Instance()
{
    return Engine::PerRun<Current>().instance.Get();
}

void DouyinManager::Created()
{
    // A newer component takes the place of an earlier one without destroying it.
    Engine::PerRun<Current>().instance = this;
    GetEntity().MakePersistent();
}

void DouyinManager::Started()
{
    // Read outside the try block, so it is set even when the host calls fail.
    rect = GetEntity().Get<Engine::Ui::RectTransform>();
    _playerClass = Engine::IHost::PlayerClass;
    try {
        Engine::IHost& host = Engine::Host::Get();
        const Engine::HostValue activity = host.GetStatic(_playerClass, "currentActivity");
        if (const auto* object = std::get_if<Engine::HostObject>(&activity))
            currentActivity = *object;
        // Left empty when the host lacks the class, which ShowToast takes as no toasts.
        if (host.HasClass(ToastClass))
            Toast = ToastClass;
        // The context comes from the activity, so it has to be fetched after it. If a call throws,
        // the fields already filled keep their values.
        if (currentActivity) {
            const Engine::HostValue application = host.Call(*currentActivity, "getApplicationContext", {});
            if (const auto* object = std::get_if<Engine::HostObject>(&application))
                context = *object;
        }
    } catch (const Engine::HostError& error) {
        // Without a host there is nobody to show a toast to; everything else answers on its own.
        Engine::Log::Warning("[DouyinManager] {}", error.what());
    }
}

void DouyinManager::HasFollowDy(const Callback& callback) const
{
    if (callback)
        callback(false);
}

std::string DouyinManager::VersionCode() const
{
    return Engine::Device::Version();
}

// The callback is dropped uncalled, so a caller must not wait for it before going on.
void DouyinManager::CreateShortcut(Callback /*callback*/) {}
void DouyinManager::FollowDouyin(Callback /*callback*/) {}
void DouyinManager::ShowVideoAd(Callback /*callback*/) {}
void DouyinManager::ShowVideoAdNextLevel(Callback /*callback*/) {}
void DouyinManager::ShareVideo(Callback /*callback*/) {}

void DouyinManager::ShowToast(const std::string& message)
{
    if (!currentActivity || !context || Toast.empty())
        return;
    javaString = message;
    try {
        Engine::IHost& host = Engine::Host::Get();
        // The phone's side runs this on the activity's interface thread.
        const Engine::HostValue toast =
            host.CallStatic(Toast, "makeText", {*context, javaString, ShortToast});
        // makeText only builds the toast; the separate show call puts it on the screen.
        if (const auto* object = std::get_if<Engine::HostObject>(&toast))
            host.Call(*object, "show", {});
    } catch (const Engine::HostError& error) {
        // A failed toast costs a warning and nothing else; the caller is not told.
        Engine::Log::Warning("[DouyinManager] {}", error.what());
    }
}

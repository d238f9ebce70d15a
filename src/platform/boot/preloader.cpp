/*
 * Takes the application from its loading screen into the main scene. Start resets the bar and
 * hands over to Load, which runs the preload and the scene load strictly one after the other.
 * Update runs beside them each frame and feeds the progress bar from the two handles. Any failure
 * ends Load with the retry window open, and ReDownload begins the whole sequence again.
 */
#include "platform/boot/preloader.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "sdk/tj_manager.h"

#include <fmt/format.h>

using Platform::Boot::AssetLoader;
using Platform::Boot::AsyncOperationStatus;

namespace {

/// As a percentage with one decimal, "42.5 %".
std::string Percent(float fraction)
{
    return fmt::format("{:.1f} %", static_cast<double>(fraction) * 100);
}

} // namespace

Preloader::Preloader(Engine::Entity& entity, PreloaderParts parts) : WithParts(entity, parts)
{
    if (auto* statistics = Mivo::TjManager::Instance())
        statistics->TJCustomEvent("app_loading_show");
}

void Preloader::Started()
{
    StartRoutine(Start());
}

void Preloader::ReDownload()
{
    _tipsWindow.SetActive(false);
    StartRoutine(Start());
}

void Preloader::Quit()
{
    Engine::Device::Get().Quit();
}

Engine::Routine Preloader::Start()
{
    _progressBar.SetValue(0);
    co_await Engine::NextFrame();
    StartRoutine(Load());
}

Engine::Routine Preloader::Load()
{
    preloadHandle = AssetLoader::Preload(*this, "shop");
    // The condition holds its own share of the operation, so it stays valid even if the member is
    // replaced meanwhile.
    co_await Engine::WaitUntil([handle = preloadHandle] { return handle->IsDone(); });
    // The wait also ends on failure, so success has to be checked before going on.
    if (preloadHandle->Status() == AsyncOperationStatus::Failed) {
        _tipsWindow.SetActive(true);
        co_return;
    }
    sceneHandle = AssetLoader::LoadScene("Main");
    co_await Engine::WaitUntil([handle = sceneHandle] { return handle->IsDone(); });
    if (sceneHandle->Status() == AsyncOperationStatus::Failed) {
        _tipsWindow.SetActive(true);
        co_return;
    }
    // The scene was loaded in single mode, so letting it in replaces this one; nothing may follow
    // that still needs the loader.
    AssetLoader::Activate(*sceneHandle);
}

void Preloader::Update()
{
    // The handle is null until Load has made it, and Update may run before that.
    if (preloadHandle && !preloadHandle->IsDone()) {
        p1 = preloadHandle->PercentComplete();
        Engine::Log::Info("====>percent preload {}", Percent(p1));
    }
    if (sceneHandle && !sceneHandle->IsDone()) {
        p2 = sceneHandle->PercentComplete();
        Engine::Log::Info("====>percent scene{}", Percent(p2));
    }
    // The preload fills the first 70 % of the bar and the scene the rest: a preload at 0.5 with no
    // scene yet gives 0.35.
    _progressBar.SetValue(0.7f * p1 + 0.3f * p2);
}

/*
 * Keeps one component reachable through per-run state, runs delayed callbacks as routines on it,
 * and passes mini-video requests to the advert manager. Created must have run before Instance
 * answers, and SetMiniVideoRect before ShowMiniVideo can open an advert. The mini-video flag lives
 * beside the instance, not in it, so it outlasts a replaced component.
 */
#include "sdk/game_manager.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "sdk/ad_manager.h"
#include "sdk/core_manager.h"

#include <array>

namespace {

struct Current {
    // Weak, so Instance answers null again once the component is destroyed.
    Engine::Weak<GameManager> instance;
    bool hasShowMiniVideo = false;
};

} // namespace

GameManager* GameManager::Instance()
{
    return Engine::PerRun<Current>().instance.Get();
}

void GameManager::Created()
{
    Engine::PerRun<Current>().instance = this;
    GetEntity().MakePersistent();
}

void GameManager::DelayFunc(Engine::Routine routine, std::function<void()> callBack)
{
    StartRoutine(Engine::CallAfter(std::move(routine), std::move(callBack)));
}

void GameManager::DelayFunc(float time, std::function<void()> callBack)
{
    StartRoutine(Engine::CallAfter(Engine::WaitSeconds(time), std::move(callBack)));
}

bool GameManager::SecondAdLogic()
{
    static constexpr std::array Channels = {"oppo", "xiaomi", "huawei", "oppo2", "vivo", "oppomj"};
    // Without a core manager no channel can be read, and the answer is false.
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    if (!core)
        return false;
    // The channel is asked afresh for each comparison, as the publisher's library may change its answer.
    for (const char* channel : Channels)
        if (core->GetChannel() == channel)
            return true;
    return false;
}

void GameManager::ShowMiniVideo()
{
    Engine::Log::Info("===> mini_video open ");
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance(); ads && _miniVideoRect)
        ads->OpenYsAdWhenReady(*_miniVideoRect, "mini_video");
    // Set even when there was no manager or rectangle: the flag tells what was last asked for.
    SetHasShowMiniVideo(true);
}

void GameManager::HideMiniVideo()
{
    Engine::Log::Info("===> mini_video close");
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->CloseAd("mini_video");
    SetHasShowMiniVideo(false);
}

bool GameManager::HasShowMiniVideo()
{
    return Engine::PerRun<Current>().hasShowMiniVideo;
}

void GameManager::SetHasShowMiniVideo(bool value)
{
    Engine::PerRun<Current>().hasShowMiniVideo = value;
}

void GameManager::SetMiniVideoRect(Engine::Ui::RectTransform& rect)
{
    _miniVideoRect = &rect;
}

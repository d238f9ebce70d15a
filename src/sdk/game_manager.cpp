#include "sdk/game_manager.h"

#include "engine/core/per_run.h"
#include "engine/core/tracked.h"
#include "engine/scene/entity.h"

namespace {

struct Current {
    Engine::Weak<GameManager> instance;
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

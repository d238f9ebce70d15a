#include "game/world/mobs/mobs_controller.h"

#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;
using Views::Gameplay::MobView;

MobsController::MobsController(std::vector<MobView*>& mobs, Models::GameModel& model,
                               Configs::CommonSettings& settings)
    : _mobs(mobs), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &MobsController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &MobsController::OnRestart);
    AddListener(LevelEvents::Clear, &MobsController::OnClear);
    AddListener(Events::ReplaceMobToEgg, &MobsController::OnReplaceMobToEgg);
}

float MobsController::DistanceAhead(const MobView& mob) const
{
    return mob.GetEntity().Position().z - _model.CameraPointerPosition.z;
}

void MobsController::OnLevelLoaded()
{
    // The eggs' draw of one road mob comes with the eggs' feature. Mobs are drawn instanced, which is
    // what batching their still models would buy.
    for (MobView* mob : _mobs) {
        mob->TriggerEnter.AddListener(this, &MobsController::OnMobTriggered);
        mob->ResetState();
        mob->SetAnimationEnabled(DistanceAhead(*mob) < _settings.AnimationCullingDistance);
    }
}

void MobsController::OnRestart()
{
    for (MobView* mob : _mobs)
        mob->ResetState();
}

void MobsController::OnClear()
{
    for (MobView* mob : _mobs)
        mob->TriggerEnter.RemoveListener(this, &MobsController::OnMobTriggered);
}

void MobsController::OnReplaceMobToEgg(MobView* mob)
{
    if (mob)
        mob->GetEntity().SetActive(false);
}

void MobsController::OnMobTriggered(MobView& mob)
{
    mob.PlayCollapseAnimation();
    DispatchEvent(Events::MobCollected, mob.Color());
}

void MobsController::OnUpdate(float /*deltaTime*/)
{
    for (MobView* mob : _mobs)
        mob->SetHighPolyEnabled(DistanceAhead(*mob) < _settings.HighPolyCullingDistance);
}

} // namespace Game::Controllers::Gameplay

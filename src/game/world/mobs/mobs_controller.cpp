/*
 * Runs the mobs of a level from load to clear: hooks up their contact signals, chooses which ones
 * play the idle clip, and may give one road mob up for an egg. A contact goes from the mob's
 * signal to OnMobTriggered, which starts the collapse and then reports the colour. The mob list is
 * held by reference and must be filled before the load event arrives.
 */
#include "game/world/mobs/mobs_controller.h"

#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/services/storage_util.h"
#include "sdk/common_tools.h"

#include <algorithm>

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;
using Views::Gameplay::MobView;

MobsController::MobsController(std::vector<MobView*>& mobs, Models::GameModel& model,
                               Configs::CommonSettings& settings,
                               Features::SkinShop::SkinShopModel& shopModel)
    : _mobs(mobs), _model(model), _settings(settings), _shopModel(shopModel)
{
    AddListener(LevelEvents::Loaded, &MobsController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &MobsController::OnRestart);
    AddListener(LevelEvents::Clear, &MobsController::OnClear);
    AddListener(Events::ReplaceMobToEgg, &MobsController::OnReplaceMobToEgg);
}

float MobsController::DistanceAhead(const MobView& mob) const
{
    // Signed, so a mob already passed counts as near: z 30 with the pointer at z 50 gives -20,
    // which is below any positive culling distance.
    return mob.GetEntity().Position().z - _model.CameraPointerPosition.z;
}

void MobsController::OnLevelLoaded()
{
    using Features::SkinShop::SkinShopModel;
    if (const auto stored = Services::StorageUtil::LoadData<SkinShopModel>(SkinShopModel::ShopStateKey))
        _shopModel.CopyFrom(&*stored);

    int eggMob = -1;
    if (CommonTools::RandomProbability(EggChance) && _shopModel.GetRandomLockEggs() >= 0) {
        const auto roadMobs = std::ranges::count_if(_mobs, [](const MobView* mob) { return mob->IsRoadMob; });
        // A level whose mobs all stand on circles has none to give.
        if (roadMobs > 0)
            eggMob = Engine::Random::Range(0, static_cast<int>(roadMobs));
    }
    // Mobs are drawn instanced, which is what batching their still models would buy.
    int roadIndex = 0;
    for (MobView* mob : _mobs) {
        mob->TriggerEnter.AddListener(this, &MobsController::OnMobTriggered);
        // The reset has to come first, because it clears the animation flag that the next call
        // sets.
        mob->ResetState();
        mob->SetAnimationEnabled(DistanceAhead(*mob) < _settings.AnimationCullingDistance);
        // Circle mobs do not advance the index: with eggMob 2 the third road mob is taken. With -1
        // nothing matches, as counting starts at 0.
        if (mob->IsRoadMob && roadIndex++ == eggMob)
            DispatchEvent(Events::ReplaceMobToEgg, mob);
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
    // Collapsing first means a further contact is already ignored while the event is handled.
    mob.PlayCollapseAnimation();
    DispatchEvent(Events::MobCollected, mob.Color());
}

void MobsController::OnUpdate(float /*deltaTime*/)
{
    for (MobView* mob : _mobs)
        mob->SetHighPolyEnabled(DistanceAhead(*mob) < _settings.HighPolyCullingDistance);
}

} // namespace Game::Controllers::Gameplay

/*
 * Turns touches on gems into counts and reward events, and keeps the stones spinning. Loading
 * subscribes to the gems and gathers their stones in _transforms; clearing undoes both. It has to
 * come between two loads, while _gems still holds the old level's gems, or listeners and pointers
 * would pile up. A restart just resets the gems, since both still stand.
 */
#include "game/world/gems/gems_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/extensions/transform_extensions.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;
using Constants::RewardType;
using DataTypes::ClaimRewardsData;
using Views::Gameplay::GemView;

GemsController::GemsController(std::vector<GemView*>& gems, Models::GameModel& model,
                               Configs::CommonSettings& settings)
    : _gems(gems), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &GemsController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &GemsController::OnRestart);
    AddListener(LevelEvents::Clear, &GemsController::OnClear);
    AddListener(Events::MobCollected2, &GemsController::OnMobCollected);
}

void GemsController::OnLevelLoaded()
{
    for (GemView* gem : _gems) {
        gem->TriggerEnter.AddListener(this, &GemsController::OnGemTriggered);
        // Cached before the reset, which moves the gem to the cached place.
        gem->CacheInitPosition();
        gem->ResetState();
        // A random start angle keeps the stones out of step, since OnUpdate turns them all
        // equally.
        Corvix::Extensions::SetRotationY(gem->Transform(), Engine::Random::Range(0.0f, 360.0f));
        _transforms.push_back(&gem->Transform());
    }
}

void GemsController::OnRestart()
{
    for (GemView* gem : _gems)
        gem->ResetState();
}

void GemsController::OnClear()
{
    for (GemView* gem : _gems)
        gem->TriggerEnter.RemoveListener(this, &GemsController::OnGemTriggered);
    _transforms.clear();
}

void GemsController::OnMobCollected()
{
    if (_model.CurSpecialAbility == Models::SpecialAbility::GetDiamonds)
        DispatchEvent(Events::CollectClaimGems, ClaimRewardsData(RewardType::Gems, DiamondsPerMob, {}));
}

void GemsController::OnGemTriggered(GemView& gem)
{
    // Marks the gem as collected before the events go out, so their listeners find it gone.
    gem.Collect();
    _model.GemsCollected += 1;
    DispatchEvent(Events::CollectClaimGems,
                  ClaimRewardsData(RewardType::Gems, 1, gem.GetEntity().Position()));
    DispatchEvent(Events::GemCollected);
}

void GemsController::OnUpdate(float /*deltaTime*/)
{
    // At 90 degrees a second, a frame of 0.02 s turns each stone by 1.8 degrees.
    const float turn = Engine::Time::DeltaTime() * static_cast<float>(_settings.GemRotationSpeed);
    for (Engine::Entity* transform : _transforms)
        Corvix::Extensions::AddRotationY(*transform, turn);
}

} // namespace Game::Controllers::Gameplay

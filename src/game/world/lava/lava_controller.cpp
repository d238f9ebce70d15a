/*
 * Trigger signals from the lava boxes move a counter, and each update turns that counter into
 * speed, damage and feedback. Loading a level subscribes to the boxes and starts from a clean
 * state; clearing it unsubscribes.
 */
#include "game/world/lava/lava_controller.h"

#include "engine/core/time.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;
using Views::Gameplay::LavaColliderView;

LavaController::LavaController(std::vector<LavaColliderView*>& colliders, Models::GameModel& model,
                               Configs::LavaSettings& settings)
    : _colliders(colliders), _model(model), _settings(settings),
      _speedMultiplier(std::make_shared<Plugins::Corvix::DataTypes::FloatValue>(1.0f))
{
    // The model shares this object, so later changes to its Value need no further call to the
    // model.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(LevelEvents::Loaded, &LavaController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &LavaController::ResetState);
    AddListener(LevelEvents::Clear, &LavaController::OnClear);
}

void LavaController::OnLevelLoaded()
{
    for (LavaColliderView* collider : _colliders) {
        collider->TriggerEnter.AddListener(this, &LavaController::OnEnter);
        collider->TriggerExit.AddListener(this, &LavaController::OnExit);
        collider->PlayFX();
    }
    ResetState();
}

void LavaController::OnClear()
{
    for (LavaColliderView* collider : _colliders) {
        collider->TriggerEnter.RemoveListener(this, &LavaController::OnEnter);
        collider->TriggerExit.RemoveListener(this, &LavaController::OnExit);
    }
}

void LavaController::ResetState()
{
    _lavaCounter = 0;
    _damageTimer = 0;
    _speedMultiplier->Value = 1;
}

void LavaController::OnEnter()
{
    // Boxes may overlap: entering a second before leaving the first takes the count 1, 2, 1 and
    // raises no event in between.
    if (_lavaCounter++ == 0)
        DispatchEvent(Events::LavaEnter);
}

void LavaController::OnExit()
{
    _lavaCounter -= 1;
    if (_lavaCounter <= 0) {
        // An exit from a box entered before a restart finds the count at 0 already.
        _lavaCounter = 0;
        // Makes the next pit hurt on its first update.
        _damageTimer = 0;
        DispatchEvent(Events::LavaExit);
    }
}

void LavaController::OnUpdate(float deltaTime)
{
    const bool isInLava = _lavaCounter > 0 && !_model.IsRageMode;
    // Written every frame, so leaving the lava or entering rage mode restores full speed at the
    // next update.
    _speedMultiplier->Value = isInLava ? _settings.HeroSpeedMultiplier : 1;
    if (!isInLava)
        return;
    // The frame that deals damage takes nothing off the new wait. With DamageTime 0.5 and frames
    // of 0.25 seconds, damage falls on frames 1 and 4.
    if (_damageTimer <= 0) {
        _damageTimer = _settings.DamageTime;
        DispatchEvent(Events::LavaDamage);
    } else {
        _damageTimer -= deltaTime;
    }
    _feedbackTimer += Engine::Time::UnscaledDeltaTime();
    if (_feedbackTimer >= _settings.FeedbackTime) {
        _feedbackTimer = 0;
        DispatchEvent(Events::LavaFeedback);
    }
}

} // namespace Game::Controllers::Gameplay

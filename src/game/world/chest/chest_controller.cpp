/*
 * Turns level, punch and kick events into the chest's animations and effects, and answers with
 * events of its own. All the bindings are made once, in the constructor; the hero's arrival comes
 * from the view's own signal, the rest from dispatched events.
 */
#include "game/world/chest/chest_controller.h"

#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::LevelEvents;

// The names must match the triggers of the graph that BuildChest gives the animator.
const int32_t ChestController::ChestOpenTrigger = Engine::Animator::Hash("ChestOpen");
const int32_t ChestController::ChestDamageTrigger = Engine::Animator::Hash("ChestDamage");
const int32_t ChestController::RestartTrigger = Engine::Animator::Hash("Restart");

ChestController::ChestController(Views::Gameplay::ChestView& view, Models::GameModel& model,
                                 Configs::GemRushSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(LevelEvents::Loaded, &ChestController::ResetChest);
    AddListener(LevelEvents::Restart, &ChestController::ResetChest);
    AddListener(Events::HeroPunch, &ChestController::OnHeroPunch);
    AddListener(Events::HeroKickCompleted, &ChestController::OnHeroKickCompleted);
    AddListener(Events::GemRushCompleted, &ChestController::OnGemRushCompleted);
    _view.TriggerEnter.AddListener(this, &ChestController::OnChestReached);
}

// Runs after a load and a restart alike. The shine is stopped by hand because closing the lid does
// not end it.
void ChestController::ResetChest()
{
    _model.ChestPosition = _view.GetEntity().LocalPosition();
    _view.PlayAnimation(RestartTrigger);
    _view.StopShineFx();
}

void ChestController::OnChestReached()
{
    // Inactive off gem-rush levels, where the chest is hidden anyway.
    if (IsActive())
        DispatchEvent(Events::ChestReached);
}

void ChestController::OnHeroPunch()
{
    _view.PlayDamageFx();
    _view.PlayAnimation(ChestDamageTrigger);
    DispatchEvent(Events::CameraShake, _settings.PunchCameraShake);
    DispatchEvent(Events::ChestDamage);
}

void ChestController::OnHeroKickCompleted()
{
    _view.PlayDamageFx();
    _view.PlayShineFx();
    _view.PlayOpenFx();
    _view.PlayAnimation(ChestOpenTrigger);
    DispatchEvent(Events::ChestOpen);
}

// The kick has its own opening burst; PlayOpenFx here is a further one, OpenEffectDelay after the
// celebration starts.
void ChestController::OnGemRushCompleted()
{
    DispatchEvent(Events::Firework);
    _view.PlayCompleteFx();
    DelayedCall(_settings.OpenEffectDelay, [this] { _view.PlayOpenFx(); });
}

} // namespace Game::Controllers::Gameplay

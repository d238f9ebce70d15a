/*
 * Keeps the multiplier display in step with the model. Level events hide it, while the start of a
 * gem rush fight or a beaten big boss shows it. The number is read from the model at each event,
 * so the model must hold the new multiplier before the event goes out.
 */
#include "ui/hud/multiplier_bonus_controller.h"

#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Hud {

using namespace Constants;

const int32_t MultiplierBonusController::PulseTrigger = Engine::Animator::Hash("Pulse");

MultiplierBonusController::MultiplierBonusController(Views::Hud::MultiplierBonusView& view,
                                                     Models::GameModel& model)
    : _view(view), _model(model)
{
    AddListener(LevelEvents::Loaded, [this] { _view.Hide(false); });
    AddListener(LevelEvents::Restart, [this] { _view.Hide(false); });
    AddListener(LevelEvents::Completed, [this] { _view.Hide(false); });
    // The view shows the level's own multiplier from the start, not the last level's until the first
    // rise.
    AddListener(Events::StartFighting, [this] {
        if (_model.IsGemRushMode())
            Show();
    });
    AddListener(BigBossEvents::Beaten, [this] {
        if (_model.IsBigBossMode())
            Show();
    });
    AddListener(Events::IncreaseMultiplierBonus, &MultiplierBonusController::OnIncrease);
}

void MultiplierBonusController::Show()
{
    _view.SetMultiplier(_model.ActiveMultiplier);
    _view.Show(false);
}

// Writes the number but does not show the view, so a rise that comes while it is hidden leaves it
// hidden.
void MultiplierBonusController::OnIncrease()
{
    _view.PlayAnimation(PulseTrigger);
    _view.SetMultiplier(_model.ActiveMultiplier);
}

} // namespace Game::Controllers::Hud

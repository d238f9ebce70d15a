#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/hud/multiplier_bonus_view.h"

#include <cstdint>

namespace Game::Controllers::Hud {

/// Shows the reward multiplier at the gem rush's chest and once the big boss is beaten, with the model's
/// ActiveMultiplier as it stands, and writes it again, with a pulse, each time it grows.
class MultiplierBonusController : public Corvix::Essence::Controller {
public:
    static const int32_t PulseTrigger;

    MultiplierBonusController(Views::Hud::MultiplierBonusView& view, Models::GameModel& model);

private:
    void Show();
    void OnIncrease();

    Views::Hud::MultiplierBonusView& _view;
    Models::GameModel& _model;
};

} // namespace Game::Controllers::Hud

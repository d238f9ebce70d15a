#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/hud/multiplier_bonus_view.h"

#include <cstdint>

namespace Game::Controllers::Hud {

/// Shows the reward multiplier at the gem rush's chest and once the big boss is beaten, and writes the
/// model's ActiveMultiplier into it, with a pulse, each time it grows. Until the first rise the view
/// keeps the text the scene gave it.
class MultiplierBonusController : public Corvix::Essence::Controller {
public:
    static const int32_t PulseTrigger;

    MultiplierBonusController(Views::Hud::MultiplierBonusView& view, Models::GameModel& model);

private:
    void OnIncrease();

    Views::Hud::MultiplierBonusView& _view;
    Models::GameModel& _model;
};

} // namespace Game::Controllers::Hud

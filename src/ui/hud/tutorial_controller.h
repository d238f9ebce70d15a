#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "ui/hud/tutorial_view.h"

#include <vector>

namespace Game::Controllers::Canvas {

/// Chooses the tutorial's hint: the sliding finger before each run, the tapping finger when a fight
/// starts or the big boss tires, and the arrow of the dodge that the big-boss tutorial asks for (both
/// arrows outside it). The run's start and every blow or turn of a fight hide it.
class TutorialController : public Corvix::Essence::Controller {
public:
    TutorialController(Views::Canvas::TutorialView& view, Models::GameModel& model);

    static DataTypes::TutorialType HintForAttack(Constants::BigBossTutorialStep step);

private:
    void ShowTutorial(DataTypes::TutorialType type);

    Views::Canvas::TutorialView& _view;
    Models::GameModel& _model;
    std::vector<const Corvix::Essence::CorvixEvent<>*> _hideEvents;
};

} // namespace Game::Controllers::Canvas

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/services/color_util.h"
#include "ui/hud/collectables_view.h"

namespace Game::Controllers::Canvas {

/// The counter of what the run collects. It shows from the run's start until the run ends or the
/// fight begins. The egg count starts again with each run outside gem rush; a gem-rush run keeps the
/// count of the run before it.
class CollectablesController : public Corvix::Essence::Controller {
public:
    CollectablesController(Views::Canvas::CollectablesView& view, Models::GameModel& model,
                           Services::ColorUtil& colorUtil);

private:
    void Reset();
    void OnStarted();
    void OnEggCollected();

    Views::Canvas::CollectablesView& _view;
    Models::GameModel& _model;
    Services::ColorUtil& _colorUtil;
};

} // namespace Game::Controllers::Canvas

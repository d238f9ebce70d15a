#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/popups_manager.h"
#include "ui/hud/no_ads_button_view.h"

namespace Game::Controllers::Canvas {

/// The no-ads button: a click opens the limited offer while it runs, and otherwise sends the button
/// away. Nothing shows the button in this edition.
class NoAdsButtonController : public Corvix::Essence::Controller {
public:
    NoAdsButtonController(Views::Canvas::NoAdsButtonView& view, Models::GameModel& model,
                          Services::IPopupsManager& popupsManager);

private:
    Views::Canvas::NoAdsButtonView& _view;
    Models::GameModel& _model;
    Services::IPopupsManager& _popupsManager;
};

} // namespace Game::Controllers::Canvas

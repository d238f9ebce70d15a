#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/rate_us_settings.h"
#include "ui/popups/rate_us_popup_view.h"

namespace Game::Controllers::Canvas {

/// Answers the rate-us popup: rating opens the store's page in the system's browser and closes it, the
/// close button only closes it. The request on RequestOnLevel's load is kept but not subscribed: this
/// edition never asks.
class RateUsPopupController : public Corvix::Essence::Controller {
public:
    RateUsPopupController(Views::Canvas::RateUsPopupView& view, Models::GameModel& model,
                          Configs::RateUsSettings& settings);

    /// Shows the popup on RequestOnLevel, outside iOS.
    void OnLevelLoaded();

private:
    void OnRatePressed();

    Views::Canvas::RateUsPopupView& _view;
    Models::GameModel& _model;
    Configs::RateUsSettings& _settings;
};

} // namespace Game::Controllers::Canvas

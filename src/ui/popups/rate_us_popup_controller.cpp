/*
 * Connects the rate-us popup's two buttons to their actions and holds the level check that can
 * open it.
 */
#include "ui/popups/rate_us_popup_controller.h"

#include "engine/core/device.h"
#include "game/data/game_flags.h"

namespace Game::Controllers::Canvas {

RateUsPopupController::RateUsPopupController(Views::Canvas::RateUsPopupView& view, Models::GameModel& model,
                                             Configs::RateUsSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    _view.RatePressed.AddListener(this, &RateUsPopupController::OnRatePressed);
    // False asks for the animated hide, not the immediate one.
    _view.ClosePressed.AddListener(this, [this] { _view.Hide(false); });
}

void RateUsPopupController::OnLevelLoaded()
{
    // The level must match exactly: with RequestOnLevel at 7, loading 8 shows nothing, even if 7
    // was skipped.
    if (_model.Level == _settings.RequestOnLevel && !DataTypes::GameFlags::IsIOS)
        _view.Show();
}

void RateUsPopupController::OnRatePressed()
{
    Engine::Device::Get().OpenUrl(_settings.ApplicationURL);
    _view.Hide(false);
}

} // namespace Game::Controllers::Canvas

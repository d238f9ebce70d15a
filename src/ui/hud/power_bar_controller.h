#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "ui/hud/power_bar_view.h"

namespace Game::Controllers::Hud {

/// The tapping power of the regular boss fight. From the start of the fight each tap raises it by
/// `PowerIncreaseStep` and every frame without a tap lowers it by `PowerDecreaseSpeed` (per frame, not per
/// second), always within 0..1; the model's HeroPower follows every frame.
class PowerBarController : public Corvix::Essence::Controller {
public:
    PowerBarController(Views::Hud::PowerBarView& view, Models::GameModel& model,
                       Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnTouchBegan();
    void OnInstantKill();
    void SetValue(float value);

    Views::Hud::PowerBarView& _view;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
    float _value = 0;
    float _prevValue = 0;
    bool _isActive = false;
};

} // namespace Game::Controllers::Hud

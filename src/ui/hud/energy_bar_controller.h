#pragma once

#include "framework/essence/controller.h"
#include "framework/essence/event_bus.h"
#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "ui/hud/energy_bar_view.h"

#include <array>

namespace Game::Controllers::Hud {

/// The hero's growth through the run: HeroLevel over HeroMaxLevel, 0..1, with the crown at the boss's
/// HeroTargetLevel. The shown value closes the same fraction of the remaining distance every frame
/// (per frame, not per second). A level bound of 0 leaves the bar at 0 and the crown hidden.
class EnergyBarController : public Corvix::Essence::Controller {
public:
    EnergyBarController(Views::Hud::EnergyBarView& view, Models::GameModel& model,
                        Configs::CommonSettings& settings);

protected:
    void OnInitialized() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnStarted();
    void Show();
    void Hide();
    void UpdateTarget();

    Views::Hud::EnergyBarView& _view;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
    float _currentProgress = 0;
    float _targetProgress = 0;
    bool _isVisible = false;
    std::array<const Corvix::Essence::CorvixEvent<>*, 5> _hideEvents;
};

} // namespace Game::Controllers::Hud

#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/data/rage_settings.h"
#include "ui/hud/rage_bar_view.h"

namespace Game::Controllers::Canvas {

/// The rage meter. It fills a step with each growth of the hero (each gem in gem rush) and empties a
/// larger step with each shrink or hurt; full, it starts rage mode, which it then times down over
/// RageDuration. Rage mode started by the rage offer is timed the same way on a level where the meter
/// works. The meter's smoothing is a fixed share per frame. It owns GameModel::IsRageMode for its timer.
class RageBarController : public Corvix::Essence::Controller {
public:
    RageBarController(Views::Canvas::RageBarView& view, Models::GameModel& model,
                      Configs::RageSettings& settings);

    float TargetProgress() const { return _targetProgress; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void Increase();
    void Decrease();
    void StopRageMode();
    void OnStarted();
    void OnTargetReached();
    void OnRevive(Constants::FailType failType);
    void Display(float progress);

    Views::Canvas::RageBarView& _view;
    Models::GameModel& _model;
    Configs::RageSettings& _settings;
    bool _isRageAvailable = false;
    float _currentProgress = 0;
    float _targetProgress = 0;
    float _timer = 0;
    float _increaseStep = 0;
    float _decreaseStep = 0;
};

} // namespace Game::Controllers::Canvas

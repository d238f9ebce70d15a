#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"

#include <string>

namespace Game::Features::Infra::Controllers {

/// Reports the levels and a few purchases to the publisher's statistics, the publisher's analytics and
/// the analytics service. A level's start and its completion are each reported once per install: the
/// last level reported for each is kept in the preferences ("StartEvent", "CompleteEvent"), and a
/// level at or below it is not reported again. Failures are reported every time.
class AnalyticsController : public Corvix::Essence::Controller {
public:
    static constexpr const char* StartKey = "StartEvent";
    static constexpr const char* CompleteKey = "CompleteEvent";
    /// Design events name levels and upgrades below this only.
    static constexpr int DesignEventLevels = 50;

    explicit AnalyticsController(Models::GameModel& model);

    /// Level + 1, with at least three digits: 0 gives "001".
    static std::string LevelText(int level);

private:
    void OnLevelStarted();
    void OnLevelCompleted();
    void OnLevelFailed(Constants::FailType failType);
    void OnUpgradeMultiplier();
    void OnNoAdsPurchased();

    Models::GameModel& _model;
    int _lastStartedLevel = -1;
    int _lastCompletedLevel = -1;
};

/// Stands beside AnalyticsController in release builds; this edition's attribution needs nothing.
class AdjustController : public Corvix::Essence::Controller {
public:
    explicit AdjustController(Configs::CommonSettings& settings);
};

} // namespace Game::Features::Infra::Controllers

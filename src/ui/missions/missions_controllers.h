#pragma once

#include "framework/essence/controller.h"
#include "framework/services/local_data_service.h"
#include "ui/missions/missions_model.h"
#include "ui/missions/missions_views.h"

/// The missions' controllers. MissionsController keeps the progress: it loads it through the local data
/// service, counts the points of MissionUpdated and saves after each change. The others stand ready
/// for the views, which show nothing yet.
namespace Corvix::Hyper::Features::Missions::Controllers {

class MissionsController : public Essence::Controller {
public:
    MissionsController(Models::MissionsModel& model, Configs::MissionsSettings& settings,
                       Game::Services::LocalDataService& localData);

private:
    void OnInitialized() override;
    /// Only an active mission that is not yet complete takes points; it is saved, and announced once
    /// its target is reached.
    void OnMissionUpdated(const Constants::MissionsStepUpdateData& update);

    Models::MissionsModel& _model;
    Configs::MissionsSettings& _settings;
    Game::Services::LocalDataService& _localData;
};

class MissionsIndicatorController : public Essence::Controller {
public:
    MissionsIndicatorController(Views::MissionsIndicatorView& view, Models::MissionsModel& model);

private:
    [[maybe_unused]] Views::MissionsIndicatorView& _view;
    [[maybe_unused]] Models::MissionsModel& _model;
};

/// Hands a completed mission's description and reward to the notifier, when the settings enable it.
class MissionsNotifierController : public Essence::Controller {
public:
    MissionsNotifierController(Views::MissionsNotifierView& view, Models::MissionsModel& model,
                               Configs::MissionsSettings& settings);

private:
    void OnInitialized() override;
    void OnMissionCompleted(const std::string& id);

    Views::MissionsNotifierView& _view;
    Models::MissionsModel& _model;
    Configs::MissionsSettings& _settings;
};

/// Hears the list's events; the list has nothing to show yet.
class MissionsPopupController : public Essence::Controller {
public:
    MissionsPopupController(Views::MissionsPopupView& view, Models::MissionsModel& model);

private:
    void OnInitialized() override;

    [[maybe_unused]] Views::MissionsPopupView& _view;
    [[maybe_unused]] Models::MissionsModel& _model;
};

} // namespace Corvix::Hyper::Features::Missions::Controllers

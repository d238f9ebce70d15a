/*
 * Carries mission points from an event to the model, the save and the notifier. MissionsController
 * updates and stores the progress, then raises MissionCompleted, which the notifier's controller
 * turns into an animation.
 */
#include "ui/missions/missions_controllers.h"

namespace Corvix::Hyper::Features::Missions::Controllers {

using Constants::MissionsEvents;

MissionsController::MissionsController(Models::MissionsModel& model, Configs::MissionsSettings& settings,
                                       Game::Services::LocalDataService& localData)
    : _model(model), _settings(settings), _localData(localData)
{}

void MissionsController::OnInitialized()
{
    // The stored progress goes into the model before the listener is added, so an update is not
    // counted against an empty model.
    _model.Init(_settings, _localData.LoadData<Data::MissionsUserProgress>());
    AddListener(MissionsEvents::MissionUpdated, &MissionsController::OnMissionUpdated);
}

void MissionsController::OnMissionUpdated(const Constants::MissionsStepUpdateData& update)
{
    // Progress is a share of the target, with 1 meaning complete. Stopping here at 1 keeps a
    // finished mission from being saved and announced again.
    if (!_model.IsMissionActive(update.Id) || _model.GetMissionProgress(update.Id) >= 1)
        return;
    _model.AddMissionPoints(update.Id, update.Points);
    // Saved before the announcement, so listeners of MissionCompleted run after the progress has
    // been handed over for storage.
    _localData.SaveData(_model.UserProgress());
    if (_model.GetMissionProgress(update.Id) >= 1)
        DispatchEvent(MissionsEvents::MissionCompleted, update.Id);
}

MissionsIndicatorController::MissionsIndicatorController(Views::MissionsIndicatorView& view,
                                                         Models::MissionsModel& model)
    : _view(view), _model(model)
{}

MissionsNotifierController::MissionsNotifierController(Views::MissionsNotifierView& view,
                                                       Models::MissionsModel& model,
                                                       Configs::MissionsSettings& settings)
    : _view(view), _model(model), _settings(settings)
{}

void MissionsNotifierController::OnInitialized()
{
    AddListener(MissionsEvents::MissionCompleted, &MissionsNotifierController::OnMissionCompleted);
}

void MissionsNotifierController::OnMissionCompleted(const std::string& id)
{
    // The setting is checked at each completion, not when the listener is added.
    if (_settings._enableNotifier)
        _view.PlayCompleteAnimation(_model.GetMissionDescription(id), _model.GetMissionReward(id));
}

MissionsPopupController::MissionsPopupController(Views::MissionsPopupView& view, Models::MissionsModel& model)
    : _view(view), _model(model)
{}

void MissionsPopupController::OnInitialized()
{
    AddListener(MissionsEvents::OpenMissions, [] {});
    AddListener(MissionsEvents::StartNewSequence, [] {});
}

} // namespace Corvix::Hyper::Features::Missions::Controllers

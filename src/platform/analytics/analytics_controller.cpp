/*
 * Turns game events into statistics calls. The constructor loads the last reported levels and
 * subscribes the handlers, which read the current level from the shared model when an event
 * arrives. Starts and completions pass a filter against the remembered level and are stored before
 * they are sent. Failures, upgrades and purchases are sent without any memory of earlier ones.
 */
#include "platform/analytics/analytics_controller.h"

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "game/data/common_settings.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/analytics_service.h"
#include "sdk/tj_manager.h"
#include "sdk/vandry_analytics.h"

#include <fmt/core.h>

namespace Game::Features::Infra::Controllers {
namespace {

// Zero-based and unpadded, unlike LevelText: level 0 is "L_0" here and "001" there.
std::string LevelName(int level)
{
    return "L_" + std::to_string(level);
}

// Updates the field and the stored value together, so the filter gives the same answer in this run
// and after a restart. The callers do this before sending, so a run that ends in between loses an
// event and does not send it twice.
void Remember(int& field, const char* key, int level)
{
    field = level;
    Engine::Preferences::SetInt(key, level);
    Engine::Preferences::Flush();
}

} // namespace

AnalyticsController::AnalyticsController(Models::GameModel& model) : _model(model)
{
    // The fallback -1 lies below level 0, so a fresh install still reports its first level.
    _lastStartedLevel = Engine::Preferences::GetInt(StartKey, -1);
    _lastCompletedLevel = Engine::Preferences::GetInt(CompleteKey, -1);
    AddListener(Constants::LevelEvents::Started, &AnalyticsController::OnLevelStarted);
    AddListener(Constants::LevelEvents::Completed, &AnalyticsController::OnLevelCompleted);
    AddListener(Constants::Events::LevelFailed, &AnalyticsController::OnLevelFailed);
    AddListener(Constants::Events::UpgradeMultiplier, &AnalyticsController::OnUpgradeMultiplier);
    AddListener(Constants::Events::LimitedOfferShown,
                [] { Vandry::AnalyticsService::NewDesignEvent("LimitedOfferShown"); });
    AddListener(Constants::Events::NoAdsPurchased, &AnalyticsController::OnNoAdsPurchased);
}

std::string AnalyticsController::LevelText(int level)
{
    return fmt::format("{:03}", level + 1);
}

void AnalyticsController::OnLevelStarted()
{
    // With 4 remembered, a replay of level 4 is dropped, while level 5 passes and becomes the
    // remembered one. Gem rush levels neither report nor move the mark.
    if (_model.IsGemRushMode() || _model.Level <= _lastStartedLevel)
        return;
    Remember(_lastStartedLevel, StartKey, _model.Level);
    Vandry::VandryAnalytics::NewProgressionEvent("Start", LevelText(_model.Level), "", -1);
    if (Mivo::TjManager* tj = Mivo::TjManager::Instance())
        tj->StartLevel(LevelName(_model.Level));
}

void AnalyticsController::OnLevelCompleted()
{
    if (_model.IsGemRushMode() || _model.Level <= _lastCompletedLevel)
        return;
    Remember(_lastCompletedLevel, CompleteKey, _model.Level);
    Vandry::VandryAnalytics::NewProgressionEvent("Complete", LevelText(_model.Level), "", -1);
    if (Mivo::TjManager* tj = Mivo::TjManager::Instance())
        tj->FinishLevel(LevelName(_model.Level), "");
}

void AnalyticsController::OnLevelFailed(Constants::FailType failType)
{
    using Constants::FailType;
    Vandry::VandryAnalytics::NewProgressionEvent("Fail", LevelText(_model.Level), "", -1);
    if (Mivo::TjManager* tj = Mivo::TjManager::Instance())
        tj->FailLevel(LevelName(_model.Level), "");
    // Any other fail type leaves the name null: the progression event above has gone out, but no
    // design event follows.
    const char* name = failType == FailType::Wall       ? "WallFail"
                       : failType == FailType::Obstacle ? "ObstacleFail"
                       : failType == FailType::Boss     ? "BossFail"
                                                        : nullptr;
    // Levels 0 to 49 pass and are named from one, so a wall failure on level 0 is sent as
    // "WallFail:01" and on level 49 as "WallFail:50".
    if (name && _model.Level < DesignEventLevels)
        Vandry::AnalyticsService::NewDesignEvent(fmt::format("{}:{:02}", name, _model.Level + 1));
}

void AnalyticsController::OnUpgradeMultiplier()
{
    // The multiplier level is sent as it stands, without the + 1 used for game levels: 7 gives
    // "UpgradeMultiplier:07", and 49 is the highest sent.
    if (_model.MultiplierLevel < DesignEventLevels)
        Vandry::AnalyticsService::NewDesignEvent(
            fmt::format("UpgradeMultiplier:{:02}", _model.MultiplierLevel));
}

void AnalyticsController::OnNoAdsPurchased()
{
    // A purchase made before the offer's end time counts for both events; later only the general
    // one is sent. The time stamp must be on the same clock as RealNow.
    if (_model.LimitedOfferEndTimeStamp - Engine::Time::RealNow() > 0)
        Vandry::AnalyticsService::NewDesignEvent("LimitedOfferPurchased");
    Vandry::AnalyticsService::NewDesignEvent("NoAdsPurchased");
}

AdjustController::AdjustController(Configs::CommonSettings& /*settings*/) {}

} // namespace Game::Features::Infra::Controllers

/*
 * Keeps the run's counter in step with the model. For gems and mobs the events only say that
 * something changed and the totals are read from the model, so the model must be updated before
 * the event is raised. Eggs are counted here, in the model's EggsCount.
 */
#include "ui/hud/collectables_controller.h"

#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

CollectablesController::CollectablesController(Views::Canvas::CollectablesView& view,
                                               Models::GameModel& model, Services::ColorUtil& colorUtil)
    : _view(view), _model(model), _colorUtil(colorUtil)
{
    AddListener(LevelEvents::Started, &CollectablesController::OnStarted);
    AddListener(LevelEvents::Restart, &CollectablesController::Reset);
    AddListener(LevelEvents::Loaded, &CollectablesController::Reset);
    AddListener(Events::GemCollected, [this] { _view.SetGems(_model.GemsCollected); });
    AddListener(Events::ScaleIncreased, [this] { _view.SetMobs(_model.MobsCollected); });
    AddListener(Events::PainterReached,
                [this](ColorType color) { _view.SetMobIconColor(_colorUtil.GetColorValue(color)); });
    // These events carry no data and can share one handler; LevelFailed brings a FailType and is
    // added by itself.
    for (const auto* key : {&Events::BossSwitchedToRagdoll, &Events::BossFatality, &BigBossEvents::Reached,
                            &LevelEvents::Completed})
        AddListener(*key, [this] { _view.Hide(false); });
    AddListener(Events::LevelFailed, [this](FailType) { _view.Hide(false); });
    AddListener(Events::Revive, [this](FailType failType) {
        // Reaching the big boss has already hidden the counter, so a revive into that fight leaves
        // it hidden.
        if (failType != FailType::BigBoss)
            _view.Show(false);
    });
    AddListener(Events::CollectedEggs, &CollectablesController::OnEggCollected);
}

void CollectablesController::Reset()
{
    // Undoes the colour that a painter gave the icon during the last run.
    _view.SetMobIconColor(_colorUtil.GetColorValue(ColorType::First));
    _view.SetMobsCounterActive(!_model.IsGemRushMode());
    _view.SetMobs(0);
    _view.SetGems(0);
    _view.SetEggsCounterActive(true);
    // Clears only the number shown; EggsCount itself is left to OnStarted.
    _view.SetEggs(0);
    _view.Hide(true);
}

void CollectablesController::OnStarted()
{
    _view.Show(false);
    if (!_model.IsGemRushMode())
        _model.EggsCount = 0;
    // Reset leaves the egg counter on; from the start of a run it stays off until the first egg
    // brings it back.
    _view.SetEggsCounterActive(false);
}

void CollectablesController::OnEggCollected()
{
    _model.EggsCount += 1;
    _view.SetEggsCounterActive(true);
    _view.SetEggs(_model.EggsCount);
    // Sent last, so listeners find the model and the view already up to date.
    DispatchEvent(Events::AfterCollectEggs);
}

} // namespace Game::Controllers::Canvas

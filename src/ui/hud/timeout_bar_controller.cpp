/*
 * Runs one bar for two countdowns, the gem rush and the big boss's last phase. Both go through
 * StartTimeout, which fills and shows the bar and leaves the rest to the Countdown routine. The
 * result is the model's IsTimeout flag, with no event sent, so whoever needs it has to read the
 * model.
 */
#include "ui/hud/timeout_bar_controller.h"

#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers {

using namespace Constants;

TimeoutBarController::TimeoutBarController(Views::Hud::TimeoutBarView& view, Models::GameModel& model,
                                           Configs::BigBossFightingSettings& bigBossSettings,
                                           Configs::GemRushSettings& gemRushSettings)
    : _view(view), _model(model), _bigBossSettings(bigBossSettings), _gemRushSettings(gemRushSettings)
{
    AddListener(LevelEvents::Restart, &TimeoutBarController::ResetState);
    AddListener(LevelEvents::Loaded, &TimeoutBarController::ResetState);
    AddListener(BigBossEvents::Beaten, &TimeoutBarController::OnBigBossBeaten);
    AddListener(BigBossEvents::Defeated, &TimeoutBarController::OnHide);
    AddListener(Events::StartFighting, &TimeoutBarController::OnStartFighting);
    AddListener(Events::ChestOpen, &TimeoutBarController::OnHide);
}

void TimeoutBarController::ResetState()
{
    _view.Hide(true);
    _model.IsTimeout = false;
    // A countdown left over from the previous attempt would otherwise run on and set IsTimeout in
    // the new one.
    StopAllRoutines();
}

void TimeoutBarController::OnStartFighting()
{
    // Other modes also start fights, but only the gem rush is timed from that moment.
    if (_model.IsGemRushMode())
        StartTimeout(_gemRushSettings.Timeout, 0);
}

void TimeoutBarController::OnBigBossBeaten()
{
    StartTimeout(_bigBossSettings.FinishHimDuration, _bigBossSettings.FinishHimDelay);
}

void TimeoutBarController::OnHide()
{
    _view.Hide(false);
}

void TimeoutBarController::StartTimeout(float duration, float delay)
{
    // Filled before it is shown, so the bar appears full and stays so through the delay.
    _view.SetProgress(1);
    _view.Show(false);
    StartRoutine(Countdown(duration, delay));
}

Engine::Routine TimeoutBarController::Countdown(float duration, float delay)
{
    co_await Engine::WaitRealSeconds(delay);
    // With a delay of 1 s and a duration of 4 s the bar stands at 0.75 after 2 s, and the timeout
    // falls at 5 s.
    co_await Corvix::Animation::Tweener::TweenUnscaled(
        duration, [this](float progress) { _view.SetProgress(1 - progress); });
    _model.IsTimeout = true;
    _view.Hide(false);
}

} // namespace Game::Controllers

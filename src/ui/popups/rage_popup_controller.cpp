/*
 * Decides what the tap before a run does: it either opens the rage offer or goes straight on with
 * ScreenClicked. While the offer is open that event is held back, and both ways out of it, a
 * watched video and the close button, end by raising it. The only state passed on is the model's
 * IsRageMode, which the video path sets.
 */
#include "ui/popups/rage_popup_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

RagePopupController::RagePopupController(Views::Canvas::RagePopupView& view, Models::GameModel& model,
                                         Features::Infra::Services::RewardedVideoService& adsService)
    : _view(view), _model(model), _adsService(adsService)
{
    AddListener(LevelEvents::BeforeStarted, &RagePopupController::OnBeforeStarted);
    _view.RagePressed.AddListener(this, &RagePopupController::OnRagePressed);
    _view.ClosePressed.AddListener(this, &RagePopupController::OnClosePressed);
}

void RagePopupController::OnBeforeStarted()
{
    // Level counts from 0: the player sees the offer on levels 5, 10, 15 and so on.
    if (_model.Level > 0 && _model.Level % 5 == 4 && !_model.IsGemRushMode()) {
        _view.Show();
        DispatchEvent(Events::HideMiniVideo);
    } else {
        DispatchEvent(Events::ScreenClicked);
    }
}

void RagePopupController::OnRagePressed()
{
    DispatchEvent(Events::ButtonClicked);
    // The offer stays on screen while the video is requested and is hidden only in OnVideoWatched,
    // so after a false result the player can press again or close it.
    _adsService.ShowRewardedVideo("dj_mfzs",
                                  Engine::Guarded(this,
                                                  [this](bool isWatched) {
                                                      if (isWatched)
                                                          OnVideoWatched();
                                                  }),
                                  RewardedVideoTrigger::Unknown);
}

void RagePopupController::OnVideoWatched()
{
    DispatchEvent(Events::Flash);
    DispatchEvent(Events::RageModeEnter);
    // Set before ScreenClicked goes out, so that the run which that event starts already finds the
    // mode on.
    _model.IsRageMode = true;
    _view.Hide();
    DispatchEvent(Events::ScreenClicked);
}

void RagePopupController::OnClosePressed()
{
    DispatchEvent(Events::ButtonClicked);
    _view.Hide();
    DispatchEvent(Events::ScreenClicked);
}

} // namespace Game::Controllers::Canvas

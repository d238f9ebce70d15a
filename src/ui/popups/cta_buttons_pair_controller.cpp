/*
 * Drives one ad button pair from its view's signals: showing picks the button to bring in, a press
 * asks for a video, and the result goes back out through the view's own signals. When the view
 * needs no ad, the service is left out altogether. _isVisible holds from Showed to Hidden and
 * decides whether a video result still counts.
 */
#include "ui/popups/cta_buttons_pair_controller.h"

#include "engine/core/log.h"
#include "game/data/events.h"
#include "sdk/ad_manager.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

CtaButtonsPairController::CtaButtonsPairController(
    Views::Canvas::CtaButtonsPairView& view,
    Features::Infra::Services::RewardedVideoService& rewardedVideoService, Configs::CommonSettings& settings)
    : _view(view), _rewardedVideoService(rewardedVideoService), _settings(settings)
{
    _view.Showed.AddListener(this, [this] { OnShowed(); });
    _view.Hidden.AddListener(this, [this] { OnHidden(); });
    _view.CtaClicked.AddListener(this, [this] { OnCtaClicked(); });
}

void CtaButtonsPairController::OnShowed()
{
    _isVisible = true;
    if (!_view.IsAdsAvailable()) {
        _isCtaEnabled = true;
        _view.SetCtaEnabled(true);
        _view.ShowCtaButton();
        return;
    }
    // With no ad manager the placement counts as not ready, so the decline button comes in at
    // once, without the delay.
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    _isCtaEnabled = ads && ads->IsAdReady(_view.AdType());
    if (!_isCtaEnabled) {
        Engine::Log::Info("====>IsAdReady {} false", _view.AdType());
        _view.ShowSecondButtonImmediate();
        return;
    }
    DelayedCall(_settings.SecondButtonDelay, [this] { _view.ShowSecondButton(); });
    _view.ShowCtaButton();
}

void CtaButtonsPairController::OnHidden()
{
    _isVisible = false;
    StopAllRoutines();
}

void CtaButtonsPairController::OnCtaClicked()
{
    if (!_view.IsAdsAvailable()) {
        _view.DispatchVideoShowed();
        return;
    }
    // Drops the pending decline button, so that it does not fade in while the video is being
    // requested; OnVideoResult brings it in if the video is not watched.
    StopAllRoutines();
    DispatchEvent(Events::ButtonClicked);
    _rewardedVideoService.ShowRewardedVideo(
        _view.AdType(), Engine::Guarded(this, [this](bool isWatched) { OnVideoResult(isWatched); }),
        _view.RewardedVideoTrigger());
}

void CtaButtonsPairController::OnVideoResult(bool isWatched)
{
    // A result that comes after the popup has gone grants nothing.
    if (!_isVisible)
        return;
    if (isWatched) {
        _view.DispatchVideoShowed();
        _view.HideSecondButton();
        return;
    }
    // The ad button stays; the decline button comes in at once, so that the offer is never a dead end.
    _view.DispatchVideoFailed();
    // The delay may have run out before the press, in which case the decline button is already up
    // and needs no second fade.
    if (!_view.IsSecondButtonShown())
        _view.ShowSecondButton();
}

} // namespace Game::Controllers::Canvas

/*
 * Offers a revive against a countdown that ends in one of three ways: a shown video raises Revive,
 * while cancelling or running out of time raises Restart. Each way goes through HideAll, which
 * also stops the countdown. `_isPaused` freezes the clock from the press of the video button until
 * the video fails or the popup is shown again. Adverts and the mini video are timed differently
 * depending on SecondAdLogic.
 */
#include "ui/popups/revive_popup_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "game/data/events.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

#include <cmath>

namespace Game::Controllers::Popups {

using Constants::Events;
using Constants::FailType;
using Constants::LevelEvents;
using Constants::RewardedVideoTrigger;

RevivePopupController::RevivePopupController(Views::Popups::RevivePopupView& view,
                                             Configs::CommonSettings& settings,
                                             Configs::LocalizationSettings& localizationSettings)
    : BasePopupController(view), _view(view), _settings(settings), _localizationSettings(localizationSettings)
{
    _view.CtaPressed.AddListener(this, [this] {
        _isPaused = true;
        if (PopupData)
            _view.CtaButtons().SetRewardedVideoTrigger(GetReviveTrigger(PopupData->FailType));
    });
    _view.VideoShowed.AddListener(this, [this] { OnVideoShowed(); });
    // The countdown goes on from the time that was left, not from the full timeout.
    _view.VideoFailed.AddListener(this, [this] { _isPaused = false; });
    _view.CancelPressed.AddListener(this, [this] { OnCancel(); });
}

// Fail types without a case of their own, BigBoss among them, give Unknown.
RewardedVideoTrigger RevivePopupController::GetReviveTrigger(FailType failType)
{
    switch (failType) {
    case FailType::Wall: return RewardedVideoTrigger::ReviveFromWall;
    case FailType::Obstacle: return RewardedVideoTrigger::ReviveFromObstacle;
    case FailType::Boss: return RewardedVideoTrigger::ReviveFromBoss;
    default: return RewardedVideoTrigger::Unknown;
    }
}

void RevivePopupController::OnShowPopup()
{
    // A showing that ended in a video leaves the flag set, and the new countdown would then never
    // move.
    _isPaused = false;
    // With this logic the advert opens during the offer; otherwise OnCancel opens it.
    if (GameManager::SecondAdLogic())
        DelayedCall(1.25f, [] {
            if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
                ads->OpenAd("level_fail");
        });
    const FailType failType = PopupData ? PopupData->FailType : FailType::Wall;
    const bool isBoss = failType == FailType::Boss || failType == FailType::BigBoss;
    const char* textId = isBoss ? KillBossTextID : ReviveTextID;
    // If the text has no localization, its id is shown instead.
    _view.SetCtaText(_localizationSettings.GetLocalizedText(textId).value_or(textId));
    _view.Show();
    _view.SetTimer(_settings.ReviveTimeout);
    _view.SetHeartFill(1);
    StartRoutine(Countdown());
}

Engine::Routine RevivePopupController::Countdown()
{
    const float timeout = _settings.ReviveTimeout;
    float time = timeout;
    for (;;) {
        // Checked before anything is divided by the timeout, so a timeout of 0 restarts on the
        // first pass. The negated comparison also ends the loop if the time is not a number.
        if (!(time > 0)) {
            HideAll();
            DispatchEvent(LevelEvents::Restart);
            co_return;
        }
        if (!_isPaused) {
            // Unscaled time keeps the countdown running when the game's time scale is 0.
            time -= Engine::Time::UnscaledDeltaTime();
            const float beat = _view.HeartPulseTime();
            // Gives the position within one beat as a fraction: with a beat of 0.8 and 4.6 s left,
            // the remainder is 0.6 and the pulse 0.75. As the time falls, the fraction runs from 1
            // down to 0. A beat of 0 gives a still heart instead of a division by zero.
            _view.SetHeartPulse(beat > 0 ? std::fmod(time, beat) / beat : 0);
            _view.SetTimer(time);
            _view.SetHeartFill(time / timeout);
        }
        co_await Engine::NextFrame();
    }
}

// Without stopping the routines, the countdown would run on after a revive or a cancel and raise
// Restart.
void RevivePopupController::HideAll()
{
    _view.Hide();
    StopAllRoutines();
}

void RevivePopupController::OnVideoShowed()
{
    // Copied before hiding, so the Revive event does not depend on the popup's data outliving the
    // popup.
    const FailType failType = PopupData ? PopupData->FailType : FailType::Wall;
    HideAll();
    DispatchEvent(Events::Flash);
    DispatchEvent(Events::Revive, failType);
}

void RevivePopupController::OnCancel()
{
    HideAll();
    if (GameManager::SecondAdLogic()) {
        DispatchEvent(Events::HideMiniVideo);
        ReturnMiniVideo();
    } else if (Mivo::ADManager* ads = Mivo::ADManager::Instance()) {
        // The mini video is handled only when the advert reports back, whatever its result, but
        // the restart below does not wait for that.
        ads->OpenAd("level_fail", Engine::Guarded(this, [this](Mivo::ADResult, const Mivo::ADParam*) {
                        DispatchEvent(Events::HideMiniVideo);
                        ReturnMiniVideo();
                    }));
    }
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(LevelEvents::Restart);
}

// Raises ShowMiniVideo half a second after the call; without a game manager it raises nothing.
void RevivePopupController::ReturnMiniVideo()
{
    // On the persistent manager, so that the restart, which stops this popup's routines, lets it be.
    if (GameManager* manager = GameManager::Instance())
        manager->DelayFunc(0.5f, Engine::Guarded(this, [this] {
                               Engine::Log::Info("====> mini_video revive open");
                               DispatchEvent(Events::ShowMiniVideo);
                           }));
}

} // namespace Game::Controllers::Popups

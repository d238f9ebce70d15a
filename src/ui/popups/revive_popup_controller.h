#pragma once

#include "game/data/common_settings.h"
#include "game/data/localization_settings.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/revive_popup_view.h"

namespace Game::Controllers::Popups {

/// The popup after a lost run. It counts CommonSettings.ReviveTimeout seconds of real time down, and
/// holds the count while a video is asked for. A watched video raises Events::Flash and Events::Revive
/// with the failure; cancelling, or the end of the count, restarts the level. Cancelling also takes the
/// mini video down and brings it back 0.5 s (scaled) later, after an interstitial unless the channel's
/// rule had one already.
class RevivePopupController : public BasePopupController<DataTypes::RevivePopupData> {
public:
    static constexpr const char* KillBossTextID = "KillBoss";
    static constexpr const char* ReviveTextID = "Revive";

    RevivePopupController(Views::Popups::RevivePopupView& view, Configs::CommonSettings& settings,
                          Configs::LocalizationSettings& localizationSettings);

    /// The trigger that the revive video reports: one for each failure but the big boss.
    static Constants::RewardedVideoTrigger GetReviveTrigger(Constants::FailType failType);

    bool IsPaused() const { return _isPaused; }

private:
    void OnShowPopup() override;
    Engine::Routine Countdown();
    void HideAll();
    void OnVideoShowed();
    void OnCancel();
    void ReturnMiniVideo();

    Views::Popups::RevivePopupView& _view;
    Configs::CommonSettings& _settings;
    Configs::LocalizationSettings& _localizationSettings;
    bool _isPaused = false;
};

} // namespace Game::Controllers::Popups

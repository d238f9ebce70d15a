#pragma once

#include "game/data/common_settings.h"
#include "game/data/game_model.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/settings_popup_view.h"

namespace Game::Controllers::Popups {

/// The settings popup, shown without data. Sound and vibration are kept twice: as the preferences
/// integers SoundEnableKey and VibroEnableKey (1 on, 0 off, absent on), which it reads when it is made,
/// and as the model's two flags in the saved player state, which replace them when that state loads.
/// Each switch writes both, so the choice holds at the next start whichever is read last.
class SettingsPopupController : public BasePopupController<> {
public:
    static constexpr const char* SoundEnableKey = "SoundEnable";
    static constexpr const char* VibroEnableKey = "VibroEnable";

    SettingsPopupController(Views::Popups::SettingsPopupView& view, Models::GameModel& model,
                            Configs::CommonSettings& settings);

private:
    void OnShowPopup() override;
    void UpdateIcons();
    void OnCloseClicked();
    void OnSoundClicked();
    void OnVibroClicked();
    void OnGdprClicked();
    void OnRestoreClicked();

    Views::Popups::SettingsPopupView& _view;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Popups

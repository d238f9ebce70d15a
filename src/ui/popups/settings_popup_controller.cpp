#include "ui/popups/settings_popup_controller.h"

#include "engine/core/device.h"
#include "engine/storage/preferences.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"

namespace Game::Controllers::Popups {

using namespace Constants;
using DataTypes::GameFlags;

SettingsPopupController::SettingsPopupController(Views::Popups::SettingsPopupView& view,
                                                 Models::GameModel& model, Configs::CommonSettings& settings)
    : BasePopupController(view), _view(view), _model(model), _settings(settings)
{
    _model.IsSoundDisabled = Engine::Preferences::GetInt(SoundEnableKey, 1) != 1;
    _model.IsVibroDisabled = Engine::Preferences::GetInt(VibroEnableKey, 1) != 1;
    UpdateIcons();
    AddListener(Events::PlayerStateLoaded, &SettingsPopupController::UpdateIcons);
    _view.CloseClicked.AddListener(this, &SettingsPopupController::OnCloseClicked);
    _view.SoundClicked.AddListener(this, &SettingsPopupController::OnSoundClicked);
    _view.VibroClicked.AddListener(this, &SettingsPopupController::OnVibroClicked);
    _view.GdprClicked.AddListener(this, &SettingsPopupController::OnGdprClicked);
    _view.RestoreClicked.AddListener(this, &SettingsPopupController::OnRestoreClicked);
}

void SettingsPopupController::OnShowPopup()
{
    // Purchases are restored only on iOS, and the regional edition sells none.
    _view.SetRestoreActive(!GameFlags::IsChineseVersion && GameFlags::IsIOS);
    _view.Show();
}

void SettingsPopupController::UpdateIcons()
{
    _view.SetSoundIcons(_model.IsSoundDisabled);
    _view.SetVibroIcons(_model.IsVibroDisabled);
}

void SettingsPopupController::OnCloseClicked()
{
    DispatchEvent(Events::ButtonClicked);
    _view.Hide();
}

void SettingsPopupController::OnSoundClicked()
{
    // The click is heard with the old setting: switching sound on is silent, switching it off is not.
    DispatchEvent(Events::ButtonClicked);
    _model.IsSoundDisabled = !_model.IsSoundDisabled;
    UpdateIcons();
    DispatchEvent(Events::ChangeAudioSet);
    Engine::Preferences::SetInt(SoundEnableKey, _model.IsSoundDisabled ? 0 : 1);
    // The saved player state is read after the integer at start-up: it has to say the same.
    _model.SavePlayerState();
}

void SettingsPopupController::OnVibroClicked()
{
    _model.IsVibroDisabled = !_model.IsVibroDisabled;
    UpdateIcons();
    // The click's pulse follows the new setting, so switching vibration on is felt.
    DispatchEvent(Events::ButtonClicked);
    Engine::Preferences::SetInt(VibroEnableKey, _model.IsVibroDisabled ? 0 : 1);
    _model.SavePlayerState();
}

void SettingsPopupController::OnGdprClicked()
{
    DispatchEvent(Events::ButtonClicked);
    // Only a web address opens; anything else is refused with a warning.
    Engine::Device::Get().OpenUrl(_settings.PolicyURL);
}

void SettingsPopupController::OnRestoreClicked()
{
    DispatchEvent(Events::ButtonClicked);
}

} // namespace Game::Controllers::Popups

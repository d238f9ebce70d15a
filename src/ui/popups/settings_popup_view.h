#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "ui/popups/base_popup_view.h"

namespace Game::Views::Popups {

struct SettingsPopupViewParts {
    /// Each pair shows one of its two icons: the enabled one while the setting is on.
    Engine::Entity& _soundEnabledIcon;
    Engine::Entity& _soundDisabledIcon;
    Engine::Entity& _vibroEnabledIcon;
    Engine::Entity& _vibroDisabledIcon;
    Engine::Ui::Button& _closeButton;
    Engine::Ui::Button& _vibroButton;
    Engine::Ui::Button& _soundButton;
    /// Opens the privacy policy in the system browser.
    Engine::Ui::Button& _gdprButton;
    /// Restores purchases; the controller shows it only where there are purchases to restore.
    Engine::Ui::Button& _restoreButton;
    /// The publisher's own privacy and user-agreement pages, which the host opens.
    Engine::Ui::Button& _privacyButton;
    Engine::Ui::Button& _useragreementButton;
    /// Draws nothing; it answers only when the host activity arms it.
    Engine::Ui::Button& _debugButton;
};

/// The settings card: switches for sound and vibration, the privacy pages and the hidden debug button.
/// It pops in over `_showTime` seconds of scaled time while the blackout behind it darkens to the alpha
/// it was built with, and pops out the same way; the card answers touches only once it has popped in.
///
/// The debug button is armed when the view is first active, if the host activity's "IsQV" answers true.
/// Eight presses, each within DebugClickWindow seconds of game time of the one before, ask the host
/// for its debug dialog.
class SettingsPopupView : public Engine::WithParts<SettingsPopupViewParts, BasePopupView> {
public:
    static constexpr const char* HostActivityClass = "org.pyv.w.AppActivity";
    static constexpr const char* DebugFlagMethod = "IsQV";
    static constexpr const char* DebugDialogMethod = "ScreenDebugDialog";
    static constexpr int DebugClicksToOpen = 8;
    /// Seconds of game time.
    static constexpr float DebugClickWindow = 1;

    SettingsPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base, float showTime = 0.3f);

    Engine::Signal<> CloseClicked;
    Engine::Signal<> VibroClicked;
    Engine::Signal<> SoundClicked;
    Engine::Signal<> GdprClicked;
    Engine::Signal<> RestoreClicked;

    void SetSoundIcons(bool isDisabled);
    void SetVibroIcons(bool isDisabled);
    void SetRestoreActive(bool isActive);

    bool IsDebugArmed() const { return _isDebugArmed; }
    int DebugClickTimes() const { return static_cast<int>(_debugClickTimes); }

protected:
    Engine::Routine ShowRoutine() override;
    Engine::Routine HideRoutine() override;
    void Created() override;
    void Activated() override;
    void Update() override;
    void Destroyed() override;

private:
    void SetBlackout(float alpha);
    void ArmDebugButton();
    void OnDebugClicked();
    void ResetDebugClicks();

    /// The blackout's alpha as built.
    float _blackoutAlpha;
    float _debugClickInterval = 0;
    float _debugClickTimes = 0;
    bool _isDebugArmed = false;
};

} // namespace Game::Views::Popups

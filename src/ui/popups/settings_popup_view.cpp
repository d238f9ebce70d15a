/*
 * Drives the settings card: it passes button presses on as signals, swaps the icon pairs and
 * animates the panel together with its backdrop. The controller owns the settings, so a press
 * changes no icon until a setter is called. The privacy and agreement buttons bypass the
 * controller and go to the publisher's manager. A separate press counter, run down in Update,
 * serves the debug button.
 */
#include "ui/popups/settings_popup_view.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "sdk/android_bridge.h"
#include "sdk/core_manager.h"

namespace Game::Views::Popups {

using namespace Corvix::Animation;

// The backdrop's alpha is read after the base has taken the parts and before any animation changes
// it. Both animations scale this stored value, so it must stay the alpha the popup was built with.
SettingsPopupView::SettingsPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base,
                                     float showTime)
    : WithParts(entity, std::move(parts), std::move(base), showTime), _blackoutAlpha(_backdrop.GetColor().a)
{
    _closeButton.Clicked.ForwardTo(this, CloseClicked);
    _vibroButton.Clicked.ForwardTo(this, VibroClicked);
    _soundButton.Clicked.ForwardTo(this, SoundClicked);
    _gdprButton.Clicked.ForwardTo(this, GdprClicked);
    _restoreButton.Clicked.ForwardTo(this, RestoreClicked);
    // The manager is looked up at each press, not kept; while there is none, the press does
    // nothing.
    _privacyButton.Clicked.AddListener(this, [] {
        if (Mivo::CoreManager* core = Mivo::CoreManager::Instance())
            core->OpenPrivacyPolicy();
    });
    _useragreementButton.Clicked.AddListener(this, [] {
        if (Mivo::CoreManager* core = Mivo::CoreManager::Instance())
            core->OpenUserAgreementByWeb();
    });
}

void SettingsPopupView::SetSoundIcons(bool isDisabled)
{
    _soundEnabledIcon.SetActive(!isDisabled);
    _soundDisabledIcon.SetActive(isDisabled);
}

void SettingsPopupView::SetVibroIcons(bool isDisabled)
{
    _vibroEnabledIcon.SetActive(!isDisabled);
    _vibroDisabledIcon.SetActive(isDisabled);
}

void SettingsPopupView::SetRestoreActive(bool isActive)
{
    _restoreButton.GetEntity().SetActive(isActive);
}

void SettingsPopupView::SetBlackout(float alpha)
{
    // Replaces just the alpha and keeps the backdrop's tint.
    _backdrop.SetColor(_backdrop.GetColor().WithAlpha(alpha));
}

Engine::Routine SettingsPopupView::ShowRoutine()
{
    _canvasGroup.interactable = false;
    _canvasGroup.alpha = 1;
    // Panel and backdrop start from nothing before the first wait, so the full-size card is not
    // seen ahead of the tween.
    _panel.SetLocalScale(Engine::Vec3(0));
    SetBlackout(0);
    co_await Tweener::Tween(_showTime, [this](float ratio) {
        _panel.SetLocalScale(Engine::Vec3(Easing::SlowBackOut(ratio)));
        SetBlackout(_blackoutAlpha * ratio);
    });
    // Sets the exact end values, so the resting state does not depend on the last ratio or the
    // easing curve.
    _panel.SetLocalScale(Engine::Vec3(1));
    SetBlackout(_blackoutAlpha);
    _canvasGroup.interactable = true;
}

Engine::Routine SettingsPopupView::HideRoutine()
{
    _canvasGroup.interactable = false;
    co_await Tweener::Tween(_showTime, [this](float ratio) {
        _panel.SetLocalScale(Engine::Vec3(1 - Easing::SlowBackIn(ratio)));
        // Fades in step with the shrinking panel: a built alpha of 0.8 is 0.4 at ratio 0.5.
        SetBlackout((1 - ratio) * _blackoutAlpha);
    });
    // Puts the built alpha back before FinishHide, so the backdrop is not left transparent after
    // the tween.
    SetBlackout(_blackoutAlpha);
    FinishHide();
}

void SettingsPopupView::Created()
{
    ArmDebugButton();
}

void SettingsPopupView::ArmDebugButton()
{
    // A HostError from the call or from the conversion to bool ends in the handler, leaving the
    // button without a listener and the rest of the popup working.
    try {
        const bool isArmed =
            Engine::Host::As<bool>(Engine::Host::Get().CallStatic(HostActivityClass, DebugFlagMethod, {}));
        Engine::Log::Info("@@##IsQv{}", isArmed);
        if (!isArmed)
            return;
        _isDebugArmed = true;
        _debugButton.Clicked.AddListener(this, &SettingsPopupView::OnDebugClicked);
    } catch (const Engine::HostError& error) {
        Engine::Log::Error("The host activity does not say whether to arm the debug button: {}",
                           error.what());
    }
}

void SettingsPopupView::OnDebugClicked()
{
    _debugClickTimes += 1;
    // Every press restarts the window. Presses at 0, 0.9 and 1.8 s count as three, though the
    // first and last are more than a second apart.
    _debugClickInterval = DebugClickWindow;
    Engine::Log::Info("@@## ClickTimes{}", _debugClickTimes);
    if (_debugClickTimes < DebugClicksToOpen)
        return;
    // The count is cleared before the host is called, so a failed call also needs the full eight
    // presses again.
    ResetDebugClicks();
    try {
        Mivo::AndroidBridge::Instance().CallActivityFun(DebugDialogMethod);
    } catch (const Engine::HostError& error) {
        Engine::Log::Error("The host's debug dialog does not open: {}", error.what());
    }
}

void SettingsPopupView::ResetDebugClicks()
{
    _debugClickTimes = 0;
    _debugClickInterval = 0;
}

void SettingsPopupView::Activated()
{
    // Presses made before the view was last deactivated do not count towards the next series.
    ResetDebugClicks();
}

void SettingsPopupView::Update()
{
    // Zero means that no series is running.
    if (_debugClickInterval <= 0)
        return;
    _debugClickInterval -= Engine::Time::DeltaTime();
    if (_debugClickInterval <= 0) {
        Engine::Log::Info("@@## ClickInterval clear");
        ResetDebugClicks();
    }
}

void SettingsPopupView::Destroyed()
{
    for (Engine::Signal<>* signal :
         {&CloseClicked, &VibroClicked, &SoundClicked, &GdprClicked, &RestoreClicked})
        signal->Clear();
}

} // namespace Game::Views::Popups

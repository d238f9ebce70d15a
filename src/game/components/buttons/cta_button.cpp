/*
 * Two flags, enabled and video on offer, decide what the button shows. Each setter stores its flag
 * and calls Refresh, which derives the visibility of the spinner and the icon from both.
 * ShowRoutine and Update read the flags again, to settle interaction after the fade-in and to turn
 * the spinner.
 */
#include "game/components/buttons/cta_button.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "sdk/game_manager.h"

namespace Game::Components::Buttons {

using namespace Corvix::Animation;

void CtaButton::SetEnabled(bool value)
{
    _isEnabled = value;
    _image.SetColor(value ? _normalColor : _disabledColor);
    _canvasGroup.interactable = value;
    const float alpha = value ? 1 : DisabledAlpha;
    _videoIcon.SetAlpha(alpha);
    _text.SetAlpha(alpha);
    Refresh();
}

void CtaButton::SetAdsAvailable(bool value)
{
    _isAdsAvailable = value;
    Refresh();
}

void CtaButton::Refresh()
{
    // Both conditions need a video on offer and differ in the enabled flag, so at most one of the
    // two is switched on here.
    _spinnerTransform.SetActive(!_isEnabled && _isAdsAvailable);
    _videoIcon.GetEntity().SetActive(_isEnabled && _isAdsAvailable);
}

void CtaButton::SetIconVisible(bool visible)
{
    // The visibility set by this method lasts only until the next Refresh, which sets the icon
    // from the flags.
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        Engine::Log::Warning("There is no game manager to show the video icon of \"{}\" a frame later.",
                             GetEntity().Name());
        _videoIcon.GetEntity().SetActive(visible);
        return;
    }
    manager->DelayFunc(Engine::CallAfter(Engine::NextFrame(), nullptr),
                       Engine::Guarded(&_videoIcon, [icon = &_videoIcon, visible] {
                           icon->GetEntity().SetActive(visible);
                       }));
}

Engine::Routine CtaButton::ShowRoutine()
{
    co_await Tweener::TweenAlphaToOneUnscaled(_canvasGroup, _showTime);
    _canvasGroup.alpha = 1;
    // The button may have been disabled during the fade, so the flag decides.
    _canvasGroup.interactable = _isEnabled;
}

void CtaButton::Update()
{
    // Unscaled time keeps the spinner turning while the game is paused by its time scale. At -25
    // degrees per second, a frame of 0.02 seconds turns it by -0.5 degrees.
    if (!_isEnabled && _isAdsAvailable)
        _spinnerTransform.Rotate({0, 0, _spinnerSpeed * Engine::Time::UnscaledDeltaTime()});
}

} // namespace Game::Components::Buttons

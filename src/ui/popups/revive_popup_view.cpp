/*
 * Turns the presses and video results of the revive popup's buttons into the view's own signals,
 * and draws the countdown its owner feeds in through the setters. Showing hides the cancel button
 * and starts a delay that brings it back, while the base class runs the fade around it. Update
 * adds idle motion that needs no input from outside.
 */
#include "ui/popups/revive_popup_view.h"

#include "engine/core/time.h"
#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "sdk/ad_manager.h"
#include "sdk/common_tools.h"

#include <cmath>

namespace Game::Views::Popups {

RevivePopupView::RevivePopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base)
    : WithParts(entity, std::move(parts), std::move(base))
{
    _ctaButton.Clicked.AddListener(this, [this] { CtaPressed.Invoke(); });
    _ctaButtons.VideoShowed.AddListener(this, [this] { VideoShowed.Invoke(); });
    _ctaButtons.VideoFailed.AddListener(this, [this] { VideoFailed.Invoke(); });
    _cancelButton.Clicked.AddListener(this, [this] { CancelPressed.Invoke(); });
    if (_byteCancelButton)
        _byteCancelButton->Clicked.AddListener(this, [this] { CancelPressed.Invoke(); });
}

void RevivePopupView::Show()
{
    BasePopupView::Show();
    _cancelButton.Hide(true);
    // Under an inactive parent no delay starts, so this call leaves the cancel button hidden.
    if (GetEntity().IsActiveInHierarchy())
        StartRoutine(ShowCancelButton());
}

Engine::Routine RevivePopupView::ShowCancelButton()
{
    co_await Engine::WaitSeconds(CancelDelay);
    _cancelButton.Show(false);
}

Engine::Routine RevivePopupView::ShowRoutine()
{
    co_await BasePopupView::ShowRoutine();
    CommonTools::OpenNative();
}

void RevivePopupView::Hide()
{
    // Input goes off first, so a press cannot land on a button while the base class hides the
    // popup.
    _canvasGroup.interactable = false;
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->CloseAd("load_msg");
    BasePopupView::Hide();
}

void RevivePopupView::SetTimer(float time)
{
    // Rounding up makes 4.2 read 5 and keeps 1 on screen until the time reaches 0. Calls within
    // the same second leave the text untouched.
    const int seconds = Engine::CeilToInt(time);
    if (seconds == _lastPrintedTime)
        return;
    _lastPrintedTime = seconds;
    _timerText.SetText(std::to_string(seconds));
}

void RevivePopupView::SetHeartPulse(float phase)
{
    _heartTransform.SetLocalScale(Engine::Vec3(_heartPulseCurve.Evaluate(phase)));
}

void RevivePopupView::Update()
{
    const auto now = static_cast<float>(Engine::Time::Now());
    // The sine keeps the tilt within _emojiRotationAngle on both sides: from -7 to 7 degrees with
    // the default parts.
    _emojiImage.SetLocalRotation(
        Engine::FromEuler({0, 0, std::sin(now * _emojiRotationSpeed) * _emojiRotationAngle}));
    // The watch button breathes, to draw the eye.
    const float breath = 1 + 0.04f * std::sin(static_cast<float>(Engine::Time::UnscaledNow()) * 6);
    // The scale runs from 0.96 to 1.04, about one breath a second, and goes on while scaled time
    // stands still.
    _ctaButton.GetEntity().SetLocalScale(Engine::Vec3(breath, breath, 1));
}

void RevivePopupView::Destroyed()
{
    for (Engine::Signal<>* signal : {&CtaPressed, &VideoShowed, &VideoFailed, &CancelPressed})
        signal->Clear();
}

} // namespace Game::Views::Popups

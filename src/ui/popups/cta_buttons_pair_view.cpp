/*
 * Turns the ad button's clicks and the entity's own activation into signals, and shows or hides
 * the buttons on request. The flag given to the buttons' Show and Hide is true for an instant
 * change and false for a fade. Hiding the pair ends with its entity inactive, and Deactivated then
 * raises Hidden.
 */
#include "ui/popups/cta_buttons_pair_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

using Components::Buttons::CtaButton;

void CtaButtonsPairView::SetAdsAvailable(bool value)
{
    _isAdsAvailable = value;
    _ctaButton.SetAdsAvailable(value);
}

void CtaButtonsPairView::ShowCtaButton()
{
    _ctaButton.Show(false);
    _ctaButton.RebuildLayout();
}

void CtaButtonsPairView::ShowSecondButton()
{
    _secondButton.Show(false);
    _secondButton.RebuildLayout();
}

void CtaButtonsPairView::ShowSecondButtonImmediate()
{
    _secondButton.Show(true);
    _secondButton.RebuildLayout();
}

void CtaButtonsPairView::HideSecondButton()
{
    _secondButton.Hide(false);
    if (_byteSecondButton)
        _byteSecondButton->Hide(false);
}

bool CtaButtonsPairView::IsSecondButtonShown() const
{
    // A button that is fading out still counts as shown, until the end of the fade deactivates its
    // entity.
    return _secondButton.GetEntity().IsActiveSelf();
}

void CtaButtonsPairView::ShowNoInternetMessage()
{
    if (_noInternetMessage)
        _noInternetMessage->GetEntity().SetActive(true);
}

void CtaButtonsPairView::HideNoInternetMessage()
{
    if (_noInternetMessage)
        _noInternetMessage->GetEntity().SetActive(false);
}

void CtaButtonsPairView::Hide(bool immediate)
{
    // The fading path waits in a routine of this view, so a pair that is already inactive in the
    // hierarchy takes the immediate path instead.
    if (immediate || !GetEntity().IsActiveInHierarchy()) {
        _ctaButton.Hide(true);
        _secondButton.Hide(true);
        if (_byteSecondButton)
            _byteSecondButton->Hide(true);
        GetEntity().SetActive(false);
        return;
    }
    _ctaButton.Hide(false);
    _secondButton.Hide(false);
    if (_byteSecondButton)
        _byteSecondButton->Hide(false);
    StartRoutine(DeactivateWhenHidden());
}

Engine::Routine CtaButtonsPairView::DeactivateWhenHidden()
{
    // Deactivating the pair any earlier would cut the fades short, so this waits until both
    // buttons have switched off their own entities.
    co_await Engine::WaitUntil([this] {
        return !_ctaButton.GetEntity().IsActiveSelf() && !_secondButton.GetEntity().IsActiveSelf();
    });
    GetEntity().SetActive(false);
}

void CtaButtonsPairView::Created()
{
    _ctaButton.Clicked.AddListener(this, [this] { CtaClicked.Invoke(); });
}

void CtaButtonsPairView::Activated()
{
    // The reset has to come before Showed: the controller answers that signal by showing a button
    // right away, and hiding afterwards would undo its choice.
    HideNoInternetMessage();
    _ctaButton.Hide(true);
    _secondButton.Hide(true);
    if (_byteSecondButton)
        _byteSecondButton->Hide(true);
    Showed.Invoke();
}

void CtaButtonsPairView::Deactivated()
{
    Hidden.Invoke();
}

void CtaButtonsPairView::Destroyed()
{
    for (Engine::Signal<>* signal : {&CtaClicked, &VideoShowed, &VideoFailed, &Showed, &Hidden})
        signal->Clear();
}

} // namespace Game::Views::Canvas

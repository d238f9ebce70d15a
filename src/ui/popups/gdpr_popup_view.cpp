/*
 * Holds the state of the tick and draws it by switching two entities, one for each state. A toggle
 * does not touch the play button itself: the controller hears CheckBoxClicked and answers with
 * SetPlayEnabled.
 */
#include "ui/popups/gdpr_popup_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void GdprPopupView::Created()
{
    _checkBoxButton.Clicked.AddListener(this, &GdprPopupView::ToggleCheckBox);
    _policyButton.Clicked.AddListener(this, [this] { PolicyClicked.Invoke(); });
    _playButton.Clicked.AddListener(this, [this] { PlayClicked.Invoke(); });
    _checkBoxChecked.SetActive(_isCheckBoxToggled);
    _checkBoxUnchecked.SetActive(!_isCheckBoxToggled);
    _playButton.SetAdsAvailable(false);
    // Set here because CheckBoxClicked is raised only on a toggle, so no listener would set the
    // starting state.
    _playButton.SetEnabled(_isCheckBoxToggled);
}

void GdprPopupView::ToggleCheckBox()
{
    _isCheckBoxToggled = !_isCheckBoxToggled;
    _checkBoxChecked.SetActive(_isCheckBoxToggled);
    _checkBoxUnchecked.SetActive(!_isCheckBoxToggled);
    // Raised last, so a listener that reads IsCheckBoxToggled gets the new state.
    CheckBoxClicked.Invoke(_isCheckBoxToggled);
}

bool GdprPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void GdprPopupView::Show()
{
    GetEntity().SetActive(true);
}

void GdprPopupView::Hide()
{
    GetEntity().SetActive(false);
}

void GdprPopupView::SetPlayEnabled(bool value)
{
    _playButton.SetEnabled(value);
}

} // namespace Game::Views::Canvas

/*
 * Passes the inner button's clicks on through its own signal and shows the enabled state by alpha
 * and colour, while the canvas group controls whether input is accepted.
 */
#include "game/components/text_button.h"

#include "engine/scene/entity.h"

namespace Game::Components {

void TextButton::Created()
{
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

void TextButton::SetActive(bool isActive)
{
    // Switches the entity directly, with no fade.
    GetEntity().SetActive(isActive);
}

void TextButton::SetIconVisibility(bool isVisible)
{
    if (_icon)
        _icon->GetEntity().SetActive(isVisible);
}

void TextButton::SetEnabled(bool value)
{
    const float alpha = value ? 1 : DisabledAlpha;
    if (_icon)
        _icon->SetAlpha(alpha);
    _text.SetAlpha(alpha);
    // The button may have no target graphic, in which case only the alphas change.
    if (_button.targetGraphic)
        _button.targetGraphic->SetColor(value ? _normalColor : _disabledColor);
    _canvasGroup.interactable = value;
}

} // namespace Game::Components

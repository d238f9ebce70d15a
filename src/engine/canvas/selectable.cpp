/*
 * Holds a control's pressed flag and shows it as a tint and a moved face. Pointer events,
 * SetInteractable and each Update all end in ShowState, which works the look out afresh. That is
 * also where a control that stops being interactable loses its press, so it needs another
 * PointerDown to look pressed again.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/entity.h"

namespace Engine::Ui {

Selectable::Selectable(Entity& entity, Graphic* targetGraphic)
    : Component(entity), targetGraphic(targetGraphic ? targetGraphic : entity.Get<Graphic>())
{}

bool Selectable::IsInteractable() const
{
    return _isInteractable && GroupStateOf(GetEntity()).interactable;
}

void Selectable::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    ShowState();
}

void Selectable::PointerDown(const PointerEvent&)
{
    _isPressed = IsInteractable();
    ShowState();
}

void Selectable::PointerUp(const PointerEvent&)
{
    _isPressed = false;
    ShowState();
}

void Selectable::Update()
{
    // Groups above may change at any time.
    ShowState();
}

void Selectable::ShowState()
{
    if (!targetGraphic)
        targetGraphic = GetEntity().Get<Graphic>();
    const bool interactable = IsInteractable();
    if (!interactable)
        _isPressed = false;
    if (targetGraphic)
        targetGraphic->SetTint(!interactable ? disabledTint : _isPressed ? pressedTint : normalTint);
    // The face moves by a difference, so `_isFacePushed` limits it to one move per change;
    // otherwise each Update would shift it further.
    if (face && _isFacePushed != _isPressed) {
        _isFacePushed = _isPressed;
        face->SetAnchoredPosition(face->AnchoredPosition() +
                                  Vec2(0, _isPressed ? -pressedOffset : pressedOffset));
    }
}

} // namespace Engine::Ui

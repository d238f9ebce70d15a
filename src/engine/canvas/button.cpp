/*
 * Turns a pointer click into Clicked, dropping it while not interactable.
 */
#include "engine/canvas/button.h"

#include "engine/scene/entity.h"

namespace Engine::Ui {

void Button::PointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Clicked.Invoke();
}

} // namespace Engine::Ui

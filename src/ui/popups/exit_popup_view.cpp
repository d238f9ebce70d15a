/*
 * Forwards the three buttons' clicks as signals and opens or closes the popup in one step,
 * switching the entity and the canvas group together.
 */
#include "ui/popups/exit_popup_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void ExitPopupView::Created()
{
    _sureButton.Clicked.AddListener(this, [this] { SurePressed.Invoke(); });
    _cancelButton.Clicked.AddListener(this, [this] { CancelPressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool ExitPopupView::IsShown() const
{
    // Tells only the entity's own flag, whatever the state of its parents.
    return GetEntity().IsActiveSelf();
}

void ExitPopupView::Show()
{
    GetEntity().SetActive(true);
    _canvasGroup.alpha = 1;
    _canvasGroup.interactable = true;
}

void ExitPopupView::Hide()
{
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas

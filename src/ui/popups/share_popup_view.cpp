/*
 * Shows the share offer and holds its close button back for a while. Presses leave as signals;
 * hiding is left to the owner.
 */
#include "ui/popups/share_popup_view.h"

#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

void SharePopupView::Created()
{
    _shareBtn2.Clicked.AddListener(this, [this] { SharePressed.Invoke(); });
    _closeBtn.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool SharePopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

void SharePopupView::Show()
{
    GetEntity().SetActive(true);
    _closeBtn.GetEntity().SetActive(false);
    StartRoutine(ShowCloseButtonLater());
}

Engine::Routine SharePopupView::ShowCloseButtonLater()
{
    co_await Engine::WaitSeconds(CloseButtonDelay);
    _closeBtn.GetEntity().SetActive(true);
}

void SharePopupView::Hide()
{
    // A delay left over from this showing must not reveal the close button early in the next one.
    StopAllRoutines();
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas

/*
 * Switches the popup's entity on and off around its canvas group and passes the button's click on
 * as BtnPressed. Show starts a fade, Hide cuts off at once, and IsShown is already true while the
 * fade still runs.
 */
#include "ui/popups/succ_redeem_popup_view.h"

#include "engine/scene/entity.h"
#include "ui/popups/popup_fade.h"

namespace Game::Views::Canvas {

void SuccRedeemPopupView::Created()
{
    _btn.Clicked.AddListener(this, [this] { BtnPressed.Invoke(); });
}

void SuccRedeemPopupView::Show(std::shared_ptr<Engine::Ui::Sprite> icon, const std::string& name)
{
    _img.SetSprite(std::move(icon));
    _name.SetText(name);
    GetEntity().SetActive(true);
    FadeInOnGameManager(*this, _canvasGroup, _showTime);
}

void SuccRedeemPopupView::Hide()
{
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

bool SuccRedeemPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

} // namespace Game::Views::Canvas

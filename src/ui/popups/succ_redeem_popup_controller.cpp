/*
 * Announces an unlocked redeem item with its icon and name, then decides where the player goes
 * once the button is pressed. Two separate events feed it: one opens the view for a slot, the
 * other records in _isFromBtn how the redeem was reached.
 */
#include "ui/popups/succ_redeem_popup_controller.h"

#include "engine/canvas/sprite.h"
#include "game/data/events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

SuccRedeemPopupController::SuccRedeemPopupController(Views::Canvas::SuccRedeemPopupView& view,
                                                     Models::GameModel& model,
                                                     Features::SkinShop::SkinShopModel& shopModel,
                                                     Configs::RedeemPopupSettings& settings,
                                                     Configs::LocalizationSettings& localizationSettings)
    : _view(view), _model(model), _shopModel(shopModel), _settings(settings),
      _localizationSettings(localizationSettings)
{
    AddListener(Events::UnlockEggs, &SuccRedeemPopupController::OnUnlockEggs);
    // The flag keeps its last value until this event comes again, and is read only when the button
    // is pressed.
    AddListener(Events::RedeemSuccPanel, [this](bool isFromBtn) { _isFromBtn = isFromBtn; });
    _view.BtnPressed.AddListener(this, &SuccRedeemPopupController::OnBtnPressed);
}

void SuccRedeemPopupController::OnUnlockEggs(int slot)
{
    // Slots index RedeemInfos: with three entries 0 to 2 pass, while -1 and 3 are ignored and the
    // view is not opened.
    if (slot < 0 || slot >= static_cast<int>(_settings.RedeemInfos.size()))
        return;
    const std::string& id = _settings.GetName(slot);
    _view.Show(_settings.GetIcon(slot).Load(), _localizationSettings.GetLocalizedText(id).value_or(id));
}

void SuccRedeemPopupController::OnBtnPressed()
{
    DispatchEvent(Events::ButtonClicked);
    if (_isFromBtn)
        DispatchEvent(Events::ShowMiniVideo);
    else
        DispatchEvent(Events::CloseRedeemPopup);
    _view.Hide();
}

} // namespace Game::Controllers::Canvas

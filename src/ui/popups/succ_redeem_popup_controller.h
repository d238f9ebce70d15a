#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "ui/popups/succ_redeem_popup_view.h"

namespace Game::Controllers::Canvas {

/// Names the egg that a code has unlocked (Events.UnlockEggs). Its button ends the chain:
/// Events.ShowMiniVideo when the keypad came from the HUD button (Events.RedeemSuccPanel true), else
/// Events.CloseRedeemPopup.
class SuccRedeemPopupController : public Corvix::Essence::Controller {
public:
    SuccRedeemPopupController(Views::Canvas::SuccRedeemPopupView& view, Models::GameModel& model,
                              Features::SkinShop::SkinShopModel& shopModel,
                              Configs::RedeemPopupSettings& settings,
                              Configs::LocalizationSettings& localizationSettings);

private:
    void OnUnlockEggs(int slot);
    void OnBtnPressed();

    Views::Canvas::SuccRedeemPopupView& _view;
    [[maybe_unused]] Models::GameModel& _model;
    [[maybe_unused]] Features::SkinShop::SkinShopModel& _shopModel;
    Configs::RedeemPopupSettings& _settings;
    Configs::LocalizationSettings& _localizationSettings;
    bool _isFromBtn = false;
};

} // namespace Game::Controllers::Canvas

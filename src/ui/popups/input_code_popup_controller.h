#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/input_code_popup_view.h"

namespace Game::Controllers::Canvas {

/// The keypad for redeem codes. Its HUD button shows from each level load or restart outside gem rush
/// until the run starts; the keypad opens from there or from the redeem popup. The code of any egg
/// that is still locked unlocks it (Events.UnlockEggs, then Events.RedeemSuccPanel); a wrong, empty or
/// used code answers with a message and leaves the keypad open. Closing the keypad ends the chain:
/// Events.ShowMiniVideo when it was opened from the HUD button, else Events.CloseRedeemPopup.
class InputCodePopupController : public Corvix::Essence::Controller {
public:
    InputCodePopupController(Views::Canvas::InputCodePopupView& view, Models::GameModel& model,
                             Features::SkinShop::SkinShopModel& shopModel,
                             Configs::RedeemPopupSettings& settings,
                             Features::Infra::Services::RewardedVideoService& adsService,
                             Configs::LocalizationSettings& localizationSettings);

    static constexpr size_t MaxDigits = 6;
    /// The messages' ids; their Chinese texts are the messages as the players know them.
    static constexpr const char* TooLongTextID = "RedeemCodeLength";
    static constexpr const char* WrongCodeTextID = "RedeemCodeWrong";
    static constexpr const char* UsedCodeTextID = "RedeemCodeUsed";

private:
    void Open(bool isFromBtn);
    void OnNumberPressed(int digit);
    void OnReinputPressed();
    void OnRedeemPressed();
    void OnClosePressed();
    void ShowMessage(const char* id);

    Views::Canvas::InputCodePopupView& _view;
    Models::GameModel& _model;
    Features::SkinShop::SkinShopModel& _shopModel;
    Configs::RedeemPopupSettings& _settings;
    Features::Infra::Services::RewardedVideoService& _adsService;
    Configs::LocalizationSettings& _localizationSettings;
    bool _isFromBtn = false;
};

} // namespace Game::Controllers::Canvas

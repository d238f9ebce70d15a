#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/redeem_popup_view.h"

namespace Game::Controllers::Canvas {

/// Reveals the redeem code of a locked egg, a digit for each egg that the last run collected, at every
/// level load and restart that counted eggs. Once every digit has been shown at such a load (or through
/// the video), the popup offers the keypad with the whole code on screen and the reveal starts over
/// with the next egg. A gem rush raises Events.ShowMiniVideo, a load without eggs
/// Events.CloseRedeemPopup, and closing the popup Events.CloseRedeemPopup. The progress is saved in
/// the shop's model.
class RedeemPopupController : public Corvix::Essence::Controller {
public:
    RedeemPopupController(Views::Canvas::RedeemPopupView& view, Models::GameModel& model,
                          Features::SkinShop::SkinShopModel& shopModel,
                          Configs::RedeemPopupSettings& settings,
                          Features::Infra::Services::RewardedVideoService& adsService);

    static constexpr const char* VideoPlacement = "fast_mfzs";

private:
    void OnLoad();
    void OnRedeemClaimed();
    void OnRewardClick();
    void OnCloseClick();
    void OnVideoWatched();
    /// The egg being revealed is one of the catalogue's, with a code of as many digits as are kept.
    bool IsUnlockingEggValid() const;
    bool IsRewardAvailable() const;

    Views::Canvas::RedeemPopupView& _view;
    Models::GameModel& _model;
    Features::SkinShop::SkinShopModel& _shopModel;
    Configs::RedeemPopupSettings& _settings;
    Features::Infra::Services::RewardedVideoService& _adsService;
    bool isUnlockAllCode = false;
};

} // namespace Game::Controllers::Canvas

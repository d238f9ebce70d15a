#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/services/upgrade_util.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/skin_shop/skin_shop_popup_view.h"

namespace Game::Features::SkinShop {

/// The hat shop. It opens on the shop button's ShopClicked and closes by its own close buttons; it is
/// not one of the popup manager's popups. A hat's tile buys it (for gems), puts it on or takes it off;
/// an egg's tile puts the egg on or takes it off; a rewarded video earns 150 gems. Every change goes
/// through the shared SkinShopModel, which saves it, and a purchase saves the lowered balance too.
class SkinShopPopupController : public Corvix::Essence::Controller {
public:
    static constexpr int SkinsInPage = 9;
    /// What the earn-gems video pays.
    static constexpr int EarnPrice = 150;
    static constexpr const char* EarnGemsPlacement = "gold_mfzs";
    static constexpr const char* NotEnoughGemsTextID = "NotEnoughGems";
    static constexpr const char* FollowRewardTextID = "FollowDYReward";

    SkinShopPopupController(Views::SkinShopPopupView& view, Models::GameModel& gameModel,
                            SkinShopModel& shopModel, SkinShopSettings& settings,
                            Configs::RedeemPopupSettings& eggSettings, Services::UpgradeUtil& upgradeUtil,
                            Infra::Services::RewardedVideoService& rewardedVideoService,
                            Configs::LocalizationSettings& texts);

    bool IsOpened() const { return _isOpened; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    using SkinType = DataTypes::SkinShopSkinType;
    using ItemState = DataTypes::SkinShopItemState;

    void OnPlayerStateLoaded();
    void Open();
    void Close();
    void OnItemClicked(int index);
    void Purchase(int index, SkinType type, int skinIndex);
    void OnEggClicked(int index);
    void EarnGems();
    void FollowReward();

    void UpdateItems();
    void UpdatePrices();
    void UpdateEggs();
    void ShowMessage(const char* id);

    Views::SkinShopPopupView& _view;
    Models::GameModel& _gameModel;
    SkinShopModel& _shopModel;
    SkinShopSettings& _settings;
    Configs::RedeemPopupSettings& _eggSettings;
    [[maybe_unused]] Services::UpgradeUtil& _upgradeUtil;
    Infra::Services::RewardedVideoService& _rewardedVideoService;
    Configs::LocalizationSettings& _texts;

    bool _isOpened = false;
    int _earnPrice = EarnPrice;
    bool _isAdsAvailable = false;
    float _timer = 0;
    /// The hats' icons, loaded as the shop first opens.
    std::vector<std::shared_ptr<Engine::Ui::Sprite>> _icons;
};

} // namespace Game::Features::SkinShop

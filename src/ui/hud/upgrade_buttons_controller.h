#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "game/data/popups_manager.h"
#include "game/data/upgrade_settings.h"
#include "game/services/upgrade_util.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/hud/upgrade_buttons_view.h"

namespace Game::Controllers::Canvas {

/// The two upgrades bought before a run: the kick and the reward multiplier. A press buys the upgrade
/// when the balance covers its price (BalanceController lowers the balance, the upgrade's save stores
/// both), or, while gems are short, gives it for a watched video where one is offered. The multiplier is
/// offered for a video only from kick level 5. A hand and a tooltip point at the upgrade suggested for
/// the coming run: the multiplier after a finish flight that reached the record wall, else the kick.
/// There are no items on the first level.
class UpgradeButtonsController : public Corvix::Essence::Controller {
public:
    static constexpr const char* VideoPlacement = "upgrade_dj_mfzs";

    UpgradeButtonsController(Views::Canvas::UpgradeButtonsView& view, Models::GameModel& model,
                             Configs::UpgradeSettings& settings, Services::UpgradeUtil& upgradeUtil,
                             Services::IPopupsManager& popupsManager,
                             Features::Infra::Services::RewardedVideoService& rewardedVideoService,
                             Configs::LocalizationSettings& localizationSettings);

    /// The kick's level, a format with one placeholder for the level counting from 1.
    static constexpr const char* KickLevelTextID = "KickLevelFormat";

protected:
    void OnDisabled() override;

private:
    enum class Upgrade { Kick, Multiplier };

    void UpdateKickItem();
    void UpdateMultiplierItem();
    void ShowUpgrades();
    void UpdateItemsAvailable();
    void OnItemPressed(Upgrade upgrade);
    void UpgradeKick();
    void UpgradeMultiplier();

    Views::Canvas::UpgradeButtonsView& _view;
    Models::GameModel& _model;
    Configs::UpgradeSettings& _settings;
    Services::UpgradeUtil& _upgradeUtil;
    [[maybe_unused]] Services::IPopupsManager& _popupsManager;
    Features::Infra::Services::RewardedVideoService& _rewardedVideoService;
    Configs::LocalizationSettings& _localizationSettings;
    bool _isKickTooltipEnabled = false;
    bool _isMultiplierTooltipEnabled = false;
};

} // namespace Game::Controllers::Canvas

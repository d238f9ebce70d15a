/*
 * Keeps the two upgrade buttons in step with the model and carries out a purchase when one is
 * pressed. Level and balance events refresh the items; a press pays in gems or plays a rewarded
 * video, and both paths end in the same upgrade step and refresh. The two tooltip flags are chosen
 * when the panel is shown and dropped when their upgrade is bought. Prices are looked up from the
 * current levels each time, so nothing here has to be invalidated when a level changes.
 */
#include "ui/hud/upgrade_buttons_controller.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/services/format_extensions.h"
#include "sdk/ad_manager.h"

#include <limits>

namespace Game::Controllers::Canvas {

using namespace Constants;
using Extensions::FormatExtensions::ToMoneyFormat;

namespace {

// Without an ad manager instance the answer is false, and no free upgrade is offered.
bool IsVideoReady()
{
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    return ads && ads->IsAdReady(UpgradeButtonsController::VideoPlacement);
}

} // namespace

UpgradeButtonsController::UpgradeButtonsController(
    Views::Canvas::UpgradeButtonsView& view, Models::GameModel& model, Configs::UpgradeSettings& settings,
    Services::UpgradeUtil& upgradeUtil, Services::IPopupsManager& popupsManager,
    Features::Infra::Services::RewardedVideoService& rewardedVideoService,
    Configs::LocalizationSettings& localizationSettings)
    : _view(view), _model(model), _settings(settings), _upgradeUtil(upgradeUtil),
      _popupsManager(popupsManager), _rewardedVideoService(rewardedVideoService),
      _localizationSettings(localizationSettings)
{
    // A new player's level; the stored state, loaded a frame later, overwrites it when there is one.
    _model.MultiplierLevel = _settings.MultiplierStartLevel;
    _view.KickItemClicked.AddListener(this, [this] { OnItemPressed(Upgrade::Kick); });
    _view.MultiplierItemClicked.AddListener(this, [this] { OnItemPressed(Upgrade::Multiplier); });
    // The labels are first written here, because the levels may still change until the state has
    // loaded. After that only a purchase rewrites them.
    AddListener(Events::PlayerStateLoaded, [this] {
        UpdateKickItem();
        UpdateMultiplierItem();
        UpdateItemsAvailable();
    });
    AddListener(LevelEvents::Started, [this] { _view.Hide(false); });
    AddListener(LevelEvents::Loaded, &UpgradeButtonsController::ShowUpgrades);
    AddListener(LevelEvents::Restart, &UpgradeButtonsController::ShowUpgrades);
    AddListener(Events::FastCompleteLevel, [this] { _view.Hide(false); });
    AddListener(Events::BalanceUpdated, &UpgradeButtonsController::UpdateItemsAvailable);
}

void UpgradeButtonsController::OnDisabled()
{
    _view.Hide(true);
}

void UpgradeButtonsController::UpdateKickItem()
{
    const std::string format = _localizationSettings.GetLocalizedText(KickLevelTextID).value_or("{0}");
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5. The largest int is
    // shown as it is, since adding 1 would overflow. The price below still uses the stored level.
    const int level =
        _model.KickLevel < std::numeric_limits<int>::max() ? _model.KickLevel + 1 : _model.KickLevel;
    _view.SetPunchData(Engine::FormatPattern(format, level),
                       ToMoneyFormat(_upgradeUtil.GetKickPrice(_model.KickLevel)));
}

void UpgradeButtonsController::UpdateMultiplierItem()
{
    _view.SetMultiplierData(
        Engine::FormatPattern("X{0:0.0}", _upgradeUtil.GetMultiplier(_model.MultiplierLevel)),
        ToMoneyFormat(_upgradeUtil.GetMultiplierPrice(_model.MultiplierLevel)));
}

void UpgradeButtonsController::ShowUpgrades()
{
    // Reaching the wall is used up here: it steers one showing of the panel and is then reset. At
    // most one of the two flags is true, and both must be set before UpdateItemsAvailable reads
    // them.
    _isMultiplierTooltipEnabled = _model.IsWallWasReached;
    _isKickTooltipEnabled = !_isMultiplierTooltipEnabled;
    _model.IsWallWasReached = false;
    _view.Show();
    UpdateItemsAvailable();
}

// Recomputes the whole look of both items from the model, so it can be called after any change of
// balance or level. It does not touch the texts; UpdateKickItem and UpdateMultiplierItem do that.
void UpgradeButtonsController::UpdateItemsAvailable()
{
    const int balance = _model.GemsBalance;
    const int kickPrice = _upgradeUtil.GetKickPrice(_model.KickLevel);
    const int multiplierPrice = _upgradeUtil.GetMultiplierPrice(_model.MultiplierLevel);
    Views::Canvas::UpgradeItemView& kick = _view.KickItem();
    Views::Canvas::UpgradeItemView& multiplier = _view.MultiplierItem();

    const bool hasItems = _model.Level >= 1 && !DataTypes::GameFlags::IsCreativeMode();
    kick.GetEntity().SetActive(hasItems);
    multiplier.GetEntity().SetActive(hasItems);

    const bool kickAffordable = balance >= kickPrice;
    const bool multiplierAffordable = balance >= multiplierPrice;
    // Readiness is asked only when gems are short.
    const bool kickForAds = !kickAffordable && IsVideoReady();
    // This compares the stored level, so the kick's label already reads 6 when the multiplier is
    // first offered for a video.
    const bool multiplierForAds = !multiplierAffordable && _model.KickLevel >= 5 && IsVideoReady();
    // In single precision, and strictly: the tooltip wants more than three times the price.
    const bool kickTooltip = _isKickTooltipEnabled && kickAffordable &&
                             static_cast<float>(kickPrice) * 3.0f < static_cast<float>(balance);
    // No surplus is needed here: at a price of 100 a balance of 100 is enough, while the kick's
    // tooltip needs 301.
    const bool multiplierTooltip = _isMultiplierTooltipEnabled && multiplierAffordable;

    kick.SetAvailable(kickAffordable);
    multiplier.SetAvailable(multiplierAffordable);
    kick.SetAvailableForAds(kickForAds);
    multiplier.SetAvailableForAds(multiplierForAds);
    kick.SetTooltipEnabled(kickTooltip);
    multiplier.SetTooltipEnabled(multiplierTooltip);
    // A tooltip on one item takes the hand away from the other, so that only one is suggested.
    // With no tooltip, each affordable item gets a hand.
    kick.SetHandEnabled(kickAffordable && !multiplierTooltip);
    multiplier.SetHandEnabled(multiplierAffordable && !kickTooltip);
}

void UpgradeButtonsController::OnItemPressed(Upgrade upgrade)
{
    const bool isKick = upgrade == Upgrade::Kick;
    if (isKick)
        DispatchEvent(Events::ButtonClicked);
    // Read before the upgrade raises the level, so the amount spent is the price the button was
    // showing for that level.
    const int price = isKick ? _upgradeUtil.GetKickPrice(_model.KickLevel)
                             : _upgradeUtil.GetMultiplierPrice(_model.MultiplierLevel);
    Views::Canvas::UpgradeItemView& item = isKick ? _view.KickItem() : _view.MultiplierItem();
    // Shared by both ways of paying. It holds copies of its captures, because the video's callback
    // can run after this method has returned.
    auto apply = [this, isKick] {
        if (isKick)
            UpgradeKick();
        else
            UpgradeMultiplier();
        // The new level can change the price, and a video upgrade raises no GemsSpent, so the
        // items are refreshed here directly.
        UpdateItemsAvailable();
    };
    if (_model.GemsBalance >= price) {
        // The spending comes first: in the other order the save inside the upgrade would store the
        // new level with the old balance.
        DispatchEvent(Events::GemsSpent, price);
        apply();
    } else if (item.IsAvailableForAds) {
        // The offer is the one found by the last refresh. When gems are short and no video was
        // offered, the press buys nothing.
        _rewardedVideoService.ShowRewardedVideo(VideoPlacement,
                                                Engine::Guarded(this,
                                                                [&item, apply](bool isWatched) {
                                                                    // A video that was not watched to the end leaves the
                                                                    // level and the item unchanged.
                                                                    if (!isWatched)
                                                                        return;
                                                                    item.PressAnimation();
                                                                    apply();
                                                                }),
                                                RewardedVideoTrigger::FreeUpgrade);
    }
}

void UpgradeButtonsController::UpgradeKick()
{
    // The suggestion has been followed, so this tooltip stays off until ShowUpgrades chooses
    // again.
    _isKickTooltipEnabled = false;
    // Saves the player state, and with it the balance that GemsSpent has just lowered.
    _model.UpgradeKick();
    _view.KickItem().ShowFX();
    UpdateKickItem();
    DispatchEvent(Events::UpgradeKick);
}

void UpgradeButtonsController::UpgradeMultiplier()
{
    // Dropping this flag also lets the kick's hand return at the next refresh, if the kick is
    // affordable.
    _isMultiplierTooltipEnabled = false;
    _model.UpgradeMultiplier();
    _view.MultiplierItem().ShowFX();
    // Must follow the model's change, since both the value and the price are looked up from its
    // level.
    UpdateMultiplierItem();
    DispatchEvent(Events::UpgradeMultiplier);
}

} // namespace Game::Controllers::Canvas

/*
 * Runs the hat shop between the popup view, which reports clicks by tile index, and the shop
 * model, which holds what is owned and worn. A click is turned into a change of the model, after
 * which the tiles are refreshed from the model and the change is announced by an event. Prices
 * travel from the settings to the tile and are read back from the tile at purchase, so
 * UpdatePrices has to run before a hat can be bought. Gems are not changed directly here: events
 * ask for them to be spent or paid out.
 */
#include "ui/skin_shop/skin_shop_popup_controller.h"

#include "engine/canvas/sprite.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"
#include "game/services/format_extensions.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

namespace Game::Features::SkinShop {

using Constants::Events;
using Constants::LevelEvents;
using DataTypes::SkinShopEvents;
using Extensions::FormatExtensions::ToMoneyFormat;

namespace {

/// The hat's icon; none, with a warning, while its picture is not among the assets.
std::shared_ptr<Engine::Ui::Sprite> LoadIcon(const Engine::Asset<Engine::Ui::Sprite>& sprite)
{
    // A picture that fails to load must not stop the shop from opening. The null returned here is
    // a valid input for the tile, which then paints its image transparent.
    try {
        return sprite.Load();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The hat shop has no icon \"{}\": {}", sprite.path, error.what());
        return nullptr;
    }
}

} // namespace

SkinShopPopupController::SkinShopPopupController(Views::SkinShopPopupView& view, Models::GameModel& gameModel,
                                                 SkinShopModel& shopModel, SkinShopSettings& settings,
                                                 Configs::RedeemPopupSettings& eggSettings,
                                                 Services::UpgradeUtil& upgradeUtil,
                                                 Infra::Services::RewardedVideoService& rewardedVideoService,
                                                 Configs::LocalizationSettings& texts)
    : _view(view), _gameModel(gameModel), _shopModel(shopModel), _settings(settings),
      _eggSettings(eggSettings), _upgradeUtil(upgradeUtil), _rewardedVideoService(rewardedVideoService),
      _texts(texts)
{
    // The model learns the sizes of the catalogue before the listeners below can load or change
    // its state.
    _shopModel.Initialize(_settings.TotalCommonSkins(), _settings.TotalPremiumSkins(),
                          static_cast<int>(_eggSettings.RedeemInfos.size()), _eggSettings.CodeNums);
    const int eggs = static_cast<int>(_view.Eggs().size());
    // Tile k stands for slot k + 1, so the loop also stops at the last slot: with 3 redeem infos,
    // tiles 0 and 1 take the names of slots 1 and 2. A name without a translation is shown as it
    // is stored.
    for (int k = 0; k < eggs && k + 1 < static_cast<int>(_eggSettings.RedeemInfos.size()); ++k)
        _view.Eggs()[k]->SetName(
            _texts.GetLocalizedText(_eggSettings.GetName(k + 1)).value_or(_eggSettings.GetName(k + 1)));

    _view.ItemClicked.AddListener(this, &SkinShopPopupController::OnItemClicked);
    _view.EggClicked.AddListener(this, &SkinShopPopupController::OnEggClicked);
    _view.EarnGemsClicked.AddListener(this, &SkinShopPopupController::EarnGems);
    _view.CloseClicked.AddListener(this, &SkinShopPopupController::Close);

    AddListener(SkinShopEvents::ShopClicked, &SkinShopPopupController::Open);
    AddListener(SkinShopEvents::SkinUnlocked, [this] { _shopModel.SavePlayerState(); });
    AddListener(Events::PlayerStateLoaded, &SkinShopPopupController::OnPlayerStateLoaded);
    // A closed shop skips the refresh, because Open brings the prices up to date before it shows
    // the panel.
    AddListener(Events::BalanceUpdated, [this] {
        if (_isOpened)
            UpdatePrices();
    });
    AddListener(Events::UnlockEggs, [this](int) { _shopModel.SavePlayerState(); });
    AddListener(Events::FollowDY, &SkinShopPopupController::FollowReward);
    // Loading or restarting a level repeats the egg announcement although no egg was changed here,
    // so its listeners must accept it without a change.
    AddListener(LevelEvents::Load, [this] { DispatchEvent(SkinShopEvents::EggChanged); });
    AddListener(LevelEvents::Restart, [this] { DispatchEvent(SkinShopEvents::EggChanged); });
}

void SkinShopPopupController::OnPlayerStateLoaded()
{
    // The state is loaded before the events go out, so that listeners asking the model find the
    // loaded hat and egg. SkinShopLoaded comes last, after both have been announced.
    _shopModel.LoadPlayerState();
    DispatchEvent(SkinShopEvents::SkinChanged);
    DispatchEvent(SkinShopEvents::EggChanged);
    DispatchEvent(SkinShopEvents::SkinShopLoaded);
}

void SkinShopPopupController::Open()
{
    if (_isOpened)
        return;
    // Set first, so that a second ShopClicked while the shop is open does nothing and balance
    // changes from here on refresh the prices.
    _isOpened = true;
    // Nothing keeps the tiles current while the shop is closed, so all three groups are refreshed
    // before the panel appears.
    UpdateItems();
    UpdatePrices();
    UpdateEggs();

    Components::Buttons::RewardsButton& earn = _view.EarnGemsButton();
    earn.SetRewards(ToMoneyFormat(EarnPrice));
    earn.SetEnabled(true);
    _isAdsAvailable = true;
    Mivo::ADManager* ads = Mivo::ADManager::Instance();
    // Readiness is asked once for each opening. Without an ad manager or a ready ad, the earn
    // button is hidden.
    earn.GetEntity().SetActive(ads && ads->IsAdReady(EarnGemsPlacement));

    // The channels of the second rule show an interstitial soon after the shop opens, whether or not
    // it is still open by then.
    if (GameManager::SecondAdLogic())
        DelayedCall(1.25f, [] {
            // Fetched again when the delay ends instead of being captured, so the call holds no
            // pointer for that time and does nothing if there is no manager by then.
            if (Mivo::ADManager* manager = Mivo::ADManager::Instance())
                manager->OpenAd("game_win");
        });

    _view.ShowShop();
    DispatchEvent(Events::HideMiniVideo);
    DispatchEvent(Events::ButtonClicked);
}

void SkinShopPopupController::Close()
{
    // Cleared before the events, so that a listener asking IsOpened already gets false.
    _isOpened = false;
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Events::ShopClose);
    _view.HideShop(true);
    DispatchEvent(Events::ShowMiniVideo);
}

void SkinShopPopupController::OnItemClicked(int index)
{
    // The view numbers its tiles in one run, common hats first, while the model counts each type
    // from 0. With 12 common hats, tile 11 is common hat 11 and tile 14 is premium hat 2.
    const int common = _settings.TotalCommonSkins();
    const SkinType type = index < common ? SkinType::Common : SkinType::Premium;
    const int skinIndex = index < common ? index : index - common;
    switch (_shopModel.GetItemState(type, skinIndex)) {
    case ItemState::Equipped: _shopModel.TakeOffActiveSkin(); break;
    case ItemState::Bought:
        _view.Items()[index]->PlayEffect();
        _shopModel.SetSkinEquipped(type, skinIndex);
        DispatchEvent(SkinShopEvents::SkinEquipped);
        break;
    case ItemState::Unlocked: Purchase(index, type, skinIndex); break;
    case ItemState::Locked: break;
    }
    // Every click ends here, even one on a locked hat or a refused purchase. All tiles are
    // refreshed, since changing the worn hat can alter a tile other than the clicked one.
    UpdateItems();
    DispatchEvent(SkinShopEvents::SkinChanged);
    DispatchEvent(Events::ButtonClicked);
}

// Buys a hat and puts it on in one step. A refusal shows a message and returns before anything is
// spent or changed; OnItemClicked still refreshes the tiles afterwards.
void SkinShopPopupController::Purchase(int index, SkinType type, int skinIndex)
{
    Views::SkinShopItemView& item = *_view.Items()[index];
    if (!item.IsCost) {
        ShowMessage(FollowRewardTextID);
        return;
    }
    // The price charged is the number that SetPrice read from the tile's text, so the player pays
    // what the tile shows.
    const int cost = item.Cost;
    // An exact balance is enough: 250 gems buy a hat for 250 and leave 0.
    if (_gameModel.GemsBalance < cost) {
        ShowMessage(NotEnoughGemsTextID);
        return;
    }
    // The balance counter lowers the balance as it hears this; it is saved here, with the hat, so that
    // quitting now neither keeps the gems nor loses the hat.
    DispatchEvent(Events::GemsSpent, cost);
    _gameModel.SavePlayerState();
    item.PlayEffect();
    // Counted before the hat is put on, so that a save made during the next call already includes
    // it.
    ++_shopModel.BoughtSkins;
    _shopModel.SetSkinEquipped(type, skinIndex);
    // The lower balance may have put other hats out of reach, so every tile's bright or dimmed
    // price is chosen again.
    UpdatePrices();
}

void SkinShopPopupController::OnEggClicked(int index)
{
    // Tiles count from 0 and egg slots from 1, so the view is addressed by index and the model by
    // slot.
    const int slot = index + 1;
    switch (_shopModel.GetEggState(slot)) {
    case ItemState::Equipped: _shopModel.TakeOffActiveEgg(); break;
    case ItemState::Unlocked:
        _view.Eggs()[index]->PlayEffect();
        _shopModel.SetEggEquipped(slot);
        DispatchEvent(SkinShopEvents::EggEquipped);
        break;
    // Eggs are not sold here: a tile that is neither worn nor unlocked changes nothing, but its
    // click is still announced below.
    default: break;
    }
    UpdateEggs();
    DispatchEvent(SkinShopEvents::EggChanged);
    DispatchEvent(Events::ButtonClicked);
}

void SkinShopPopupController::EarnGems()
{
    _rewardedVideoService.ShowRewardedVideo(
        EarnGemsPlacement,
        Engine::Guarded(this,
                        [this](bool isWatched) {
                            // A video that was not watched to the service's satisfaction pays
                            // nothing. Otherwise the reward goes out as an event with its starting
                            // point, which is read now and not when the button was pressed.
                            if (!isWatched)
                                return;
                            DispatchEvent(Events::ClaimRewards,
                                          Game::DataTypes::ClaimRewardsData(Constants::RewardType::Gems,
                                                                            _earnPrice, _view.GemsAnchor()));
                            DispatchEvent(Events::ButtonClicked);
                        }),
        Constants::RewardedVideoTrigger::EarnGems);
}

void SkinShopPopupController::OnUpdate(float deltaTime)
{
    if (!_isOpened || _isAdsAvailable)
        return;
    _timer += deltaTime;
    if (_timer > _settings.VideoRequestDelay) {
        _timer = 0;
        _view.EarnGemsButton().SetEnabled(true);
        _isAdsAvailable = true;
    }
}

// Gives out the hats marked as follow rewards. They are counted and put on as in Purchase, but no
// gems are checked or spent.
void SkinShopPopupController::FollowReward()
{
    const std::vector<SkinShopItemData>& skins = _settings.Skins();
    const int common = _settings.TotalCommonSkins();
    for (int i = 0; i < static_cast<int>(skins.size()); ++i) {
        if (!skins[i].IsFollowReward)
            continue;
        ++_shopModel.BoughtSkins;
        // The catalogue holds both types in one list, so it is split at the number of common hats
        // just as tile indices are.
        if (i < common)
            _shopModel.SetSkinEquipped(SkinType::Common, i);
        else
            _shopModel.SetSkinEquipped(SkinType::Premium, i - common);
    }
    Engine::Preferences::SetInt("HasFollowDY", 1);
}

void SkinShopPopupController::UpdateItems()
{
    const std::vector<SkinShopItemData>& skins = _settings.Skins();
    const std::vector<Views::SkinShopItemView*>& items = _view.Items();
    const int common = _settings.TotalCommonSkins();
    // Stops at the shorter of the two lists, so spare tiles keep what they had and hats without a
    // tile are skipped.
    for (int i = 0; i < static_cast<int>(items.size()) && i < static_cast<int>(skins.size()); ++i) {
        // Icons are loaded on first need and appended in order, which keeps _icons[i] matched to
        // hat i. A failed load is stored as null too, so later refreshes neither retry it nor
        // repeat the warning.
        if (static_cast<int>(_icons.size()) <= i)
            _icons.push_back(LoadIcon(skins[i].Sprite));
        items[i]->SetSprite(_icons[i]);
        items[i]->SetState(i < common ? _shopModel.GetItemState(SkinType::Common, i)
                                      : _shopModel.GetItemState(SkinType::Premium, i - common));
    }
}

void SkinShopPopupController::UpdatePrices()
{
    const std::vector<SkinShopItemData>& skins = _settings.Skins();
    const std::vector<Views::SkinShopItemView*>& items = _view.Items();
    for (int i = 0; i < static_cast<int>(items.size()) && i < static_cast<int>(skins.size()); ++i) {
        // Plain digits are required: SetPrice reads the whole text back as the cost, and a
        // separator or suffix would turn it into 0.
        items[i]->SetPrice(std::to_string(skins[i].Cost), true);
        items[i]->SetAvailable(_gameModel.GemsBalance >= skins[i].Cost);
    }
    _earnPrice = EarnPrice;
}

void SkinShopPopupController::UpdateEggs()
{
    const std::vector<Views::EggShopItemView*>& eggs = _view.Eggs();
    for (int k = 0; k < static_cast<int>(eggs.size()); ++k) {
        eggs[k]->SetIcon(_eggSettings.GetIcon(k + 1).Load());
        eggs[k]->SetState(_shopModel.GetEggState(k + 1));
    }
}

void SkinShopPopupController::ShowMessage(const char* id)
{
    // A missing translation falls back to the identifier, so the player sees "NotEnoughGems" and
    // not an empty message.
    DispatchEvent(Events::ShowMessage, _texts.GetLocalizedText(id).value_or(id));
}

} // namespace Game::Features::SkinShop

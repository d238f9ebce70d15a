/*
 * Makes the limited offer after a level, decides whether its popup may show, and handles buying
 * and closing. OnLevelNext records the offer in the game model and asks the popup manager for this
 * popup, whose OnShowPopup then fills the view or cancels. While the popup is visible, OnUpdate
 * works out the time left from the end time in the model. _isVisible gates that countdown, and
 * _isPurchaseRequested limits a showing to one grant of gems.
 */
#include "ui/popups/limited_offer_popup_controller.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/services/format_extensions.h"

namespace Game::Controllers::Popups {

using Constants::Events;
using Constants::PopupType;

LimitedOfferPopupController::LimitedOfferPopupController(Views::Popups::LimitedOfferPopupView& view,
                                                         Models::GameModel& gameModel,
                                                         Configs::LimitedOfferPopupSettings& settings,
                                                         Services::IPopupsManager& popupsManager)
    : BasePopupController(view), _view(view), _gameModel(gameModel), _settings(settings),
      _popupsManager(popupsManager)
{
    _view.CtaPressed.AddListener(this, &LimitedOfferPopupController::OnBuy);
    _view.ClosePressed.AddListener(this, &LimitedOfferPopupController::OnClose);
    AddListener(Constants::LevelEvents::Next, &LimitedOfferPopupController::OnLevelNext);
    AddListener(Constants::LevelEvents::Restart, [this] { _isVisible = false; });
}

void LimitedOfferPopupController::OnLevelNext()
{
    if (!_settings.IsAvailable || _gameModel.Level < _settings.ShowAfterLevel ||
        _gameModel.IsLimitedOfferShown)
        return;
    _gameModel.LimitedOfferEndTimeStamp =
        static_cast<float>(Engine::Time::RealNow()) + static_cast<float>(_settings.TimerInSeconds);
    // The flag is set and saved before the popup is asked for, so an offer that OnShowPopup then
    // cancels still counts as made and does not come again after the next level.
    _gameModel.IsLimitedOfferShown = true;
    _gameModel.SavePlayerState();
    _popupsManager.ShowPopup(PopupType::LimitedOffer);
    DispatchEvent(Events::LimitedOfferShown);
}

void LimitedOfferPopupController::OnShowPopup()
{
    if (!Engine::Device::Get().isAuthoringTool || _gameModel.IsNoAdsPurchased ||
        DataTypes::GameFlags::IsChineseVersion) {
        Cancel();
        return;
    }
    _isPurchaseRequested = false;
    _view.SetPrice("");
    _view.SetGems(Extensions::FormatExtensions::ToMoneyFormat(_settings.GemsAmount));
    _view.SetInteractable(true);
    _view.Show();
    _isVisible = true;
    // Writes the time left now instead of a frame later. _isVisible has to be true by this point,
    // or OnUpdate would leave the view untouched.
    OnUpdate(0);
}

void LimitedOfferPopupController::OnUpdate(float)
{
    if (_isVisible)
        _view.SetTime(_gameModel.LimitedOfferEndTimeStamp - static_cast<float>(Engine::Time::RealNow()));
}

void LimitedOfferPopupController::OnBuy()
{
    // A further press while the popup waits to hide must not grant the gems again. OnShowPopup
    // clears the flag for the next showing.
    if (_isPurchaseRequested)
        return;
    _isPurchaseRequested = true;
    DispatchEvent(Events::ClaimRewards,
                  DataTypes::ClaimRewardsData(Constants::RewardType::Gems, _settings.GemsAmount,
                                              _view.BuyButtonPosition()));
    _view.SetInteractable(false);
    // The popup stays up with its buttons off for PopupHideDelay, then hides before the hat popup
    // is asked for.
    DelayedCall(_settings.PopupHideDelay, [this] {
        Hide();
        _popupsManager.ShowPopup(
            PopupType::Skin,
            std::make_shared<DataTypes::SkinPopupData>(
                Features::SkinShop::DataTypes::SkinShopSkinType::Premium, _settings.SkinIndex));
    });
}

void LimitedOfferPopupController::OnClose()
{
    Hide();
    DispatchEvent(Events::ButtonClicked);
}

void LimitedOfferPopupController::Hide()
{
    _isVisible = false;
    StopAllRoutines();
    _view.Hide();
}

} // namespace Game::Controllers::Popups

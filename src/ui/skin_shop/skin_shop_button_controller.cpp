/*
 * Decides from events when the shop button and its mark show. Visibility depends on unlocked hats
 * and creative mode, the mark on the gem balance and the item states. SkinUnlocked and ShopClose
 * refresh the mark alone, so a hidden button stays hidden until the player state or a level loads,
 * or a restart comes.
 */
#include "ui/skin_shop/skin_shop_button_controller.h"

#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"

namespace Game::Features::SkinShop {

using Constants::Events;
using Constants::LevelEvents;
using DataTypes::SkinShopEvents;

SkinShopButtonController::SkinShopButtonController(Views::SkinShopButtonView& view, SkinShopModel& shopModel,
                                                   Models::GameModel& gameModel, SkinShopSettings& settings)
    : _view(view), _shopModel(shopModel), _gameModel(gameModel), _settings(settings)
{
    _view.Clicked.AddListener(this, [this] { DispatchEvent(SkinShopEvents::ShopClicked); });
    AddListener(Events::PlayerStateLoaded, &SkinShopButtonController::OnPlayerStateLoaded);
    AddListener(SkinShopEvents::SkinUnlocked, &SkinShopButtonController::UpdateIndicator);
    AddListener(Events::FastCompleteLevel, [this] { _view.Hide(true); });
    AddListener(Events::ShopClose, &SkinShopButtonController::UpdateIndicator);
}

void SkinShopButtonController::OnPlayerStateLoaded()
{
    // Heard from now on only, so that nothing shows the button before the hats are known.
    if (!_isLoaded) {
        // PlayerStateLoaded may come again; the flag keeps the three level listeners from being
        // added twice.
        _isLoaded = true;
        AddListener(LevelEvents::Started, [this] { _view.Hide(false); });
        AddListener(LevelEvents::Loaded, &SkinShopButtonController::UpdateVisibility);
        AddListener(LevelEvents::Restart, &SkinShopButtonController::UpdateVisibility);
    }
    DispatchEvent(SkinShopEvents::SkinShopLoaded);
    UpdateVisibility();
}

void SkinShopButtonController::UpdateVisibility()
{
    if (!_shopModel.HasUnlockedSkins() || Game::DataTypes::GameFlags::IsCreativeMode()) {
        _view.Hide(true);
        return;
    }
    _view.Show();
    UpdateIndicator();
}

bool SkinShopButtonController::CanBuySkin() const
{
    const std::vector<SkinShopItemData>& skins = _settings.Skins();
    const std::vector<DataTypes::SkinShopItemState>& states = _shopModel.AllItemStates;
    // Entry i of both lists stands for the same hat, and the loop ends with the shorter list, so
    // empty states give false. With 50 gems an Unlocked hat at 80 is passed over and one at 50
    // counts; Locked and Equipped hats do not count at any price.
    for (size_t i = 0; i < skins.size() && i < states.size(); ++i)
        if (states[i] == DataTypes::SkinShopItemState::Unlocked && _gameModel.GemsBalance >= skins[i].Cost)
            return true;
    return false;
}

void SkinShopButtonController::UpdateIndicator()
{
    _view.SetIndicator(CanBuySkin());
}

} // namespace Game::Features::SkinShop

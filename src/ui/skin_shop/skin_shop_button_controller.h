#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "ui/skin_shop/skin_shop_button_view.h"

namespace Game::Features::SkinShop {

/// The hat shop's button before a run. It appears once the player state has loaded, when some hat can
/// be had at all (not in creative mode), and is sent away as a run starts. Its mark shows while the
/// balance buys a hat that is for sale.
class SkinShopButtonController : public Corvix::Essence::Controller {
public:
    SkinShopButtonController(Views::SkinShopButtonView& view, SkinShopModel& shopModel,
                             Models::GameModel& gameModel, SkinShopSettings& settings);

    /// Some hat that is for sale costs no more than the balance.
    bool CanBuySkin() const;

protected:
    void OnDisabled() override { _view.Hide(true); }

private:
    void OnPlayerStateLoaded();
    void UpdateVisibility();
    void UpdateIndicator();

    Views::SkinShopButtonView& _view;
    SkinShopModel& _shopModel;
    Models::GameModel& _gameModel;
    SkinShopSettings& _settings;
    bool _isLoaded = false;
};

} // namespace Game::Features::SkinShop

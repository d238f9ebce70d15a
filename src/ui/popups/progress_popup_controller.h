#pragma once

#include "game/data/chest_room_model.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/progress_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/progress_popup_view.h"

namespace Game::Controllers::Popups {

/// The popup between levels that shows how far the player has come: the levels to the next gem rush,
/// the next common hat filling up and the chest room's keys. It is the one place that raises the hat's
/// unlock progress: SkinFillDelay after it shows it adds one completed level's increment, saves the hat
/// shop's model and fills the hat over SkinFillTime, a counting tick every FillTickStep of unscaled time;
/// UpdateKeysDelay after it shows it brings the keys up to date. It hides after HideDelay, on a tap or
/// on a restart, with a flash. Neither bound nor registered in this edition, so nothing creates it.
class ProgressPopupController : public BasePopupController<> {
public:
    ProgressPopupController(Views::Popups::ProgressPopupView& view, Models::GameModel& gameModel,
                            Features::SkinShop::SkinShopModel& shopModel,
                            Features::ChestRoom::ChestRoomModel& chestRoomModel,
                            Configs::ProgressPopupSettings& popupSettings,
                            Features::SkinShop::SkinShopSettings& skinShopSettings,
                            Configs::GemRushSettings& gemRushSettings);

private:
    void OnLevelCompleted();
    void OnShowPopup() override;
    void AddUnlockProgress();
    void UpdateKeys();
    Engine::Routine Fill(float from, float to);
    void Hide();

    Views::Popups::ProgressPopupView& _view;
    Models::GameModel& _gameModel;
    Features::SkinShop::SkinShopModel& _shopModel;
    Features::ChestRoom::ChestRoomModel& _chestRoomModel;
    Configs::ProgressPopupSettings& _popupSettings;
    Features::SkinShop::SkinShopSettings& _skinShopSettings;
    Configs::GemRushSettings& _gemRushSettings;
    bool _isHiding = false;
};

} // namespace Game::Controllers::Popups

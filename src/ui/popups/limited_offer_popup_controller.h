#pragma once

#include "game/data/game_model.h"
#include "game/data/limited_offer_popup_settings.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/limited_offer_popup_view.h"

namespace Game::Controllers::Popups {

/// The once-per-install offer of gems and a premium hat. After each level from ShowAfterLevel on, while
/// the offer is available and has not been made, it starts the offer's clock, stores that it was made,
/// asks for its own popup and raises Events::LimitedOfferShown. The popup itself shows only inside the
/// authoring tool, in an edition with a store and without the no-ads purchase; elsewhere it declines
/// at once. Shown, it counts the time left every frame; the buy button grants the gems and then asks for
/// the hat popup with the premium hat.
class LimitedOfferPopupController : public BasePopupController<> {
public:
    LimitedOfferPopupController(Views::Popups::LimitedOfferPopupView& view, Models::GameModel& gameModel,
                                Configs::LimitedOfferPopupSettings& settings,
                                Services::IPopupsManager& popupsManager);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelNext();
    void OnShowPopup() override;
    void OnBuy();
    void OnClose();
    void Hide();

    Views::Popups::LimitedOfferPopupView& _view;
    Models::GameModel& _gameModel;
    Configs::LimitedOfferPopupSettings& _settings;
    Services::IPopupsManager& _popupsManager;
    bool _isPurchaseRequested = false;
    bool _isVisible = false;
};

} // namespace Game::Controllers::Popups

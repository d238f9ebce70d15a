#pragma once

#include "ui/popups/base_popup_controller.h"
#include "ui/popups/free_upgrade_popup_view.h"

namespace Game::Controllers::Popups {

/// The popup that offers an upgrade for a rewarded video. A watched video hides it and runs the
/// payload's callback; declining hides it. Nothing in this edition asks for it.
class FreeUpgradePopupController : public BasePopupController<DataTypes::FreeUpgradePopupData> {
public:
    explicit FreeUpgradePopupController(Views::Popups::FreeUpgradePopupView& view);

private:
    void OnShowPopup() override;
    void OnUpgrade();
    void Hide();

    Views::Popups::FreeUpgradePopupView& _view;
};

} // namespace Game::Controllers::Popups

#include "ui/popups/free_upgrade_popup_controller.h"

namespace Game::Controllers::Popups {

FreeUpgradePopupController::FreeUpgradePopupController(Views::Popups::FreeUpgradePopupView& view)
    : BasePopupController(view), _view(view)
{
    _view.UpgradePressed.AddListener(this, &FreeUpgradePopupController::OnUpgrade);
    _view.CancelPressed.AddListener(this, &FreeUpgradePopupController::Hide);
}

void FreeUpgradePopupController::OnShowPopup()
{
    _view.Show();
}

void FreeUpgradePopupController::OnUpgrade()
{
    // Taken before the hide, which may end the showing and drop the payload with a later one.
    const std::shared_ptr<const DataTypes::FreeUpgradePopupData> data = PopupData;
    Hide();
    if (data && data->Callback)
        data->Callback();
}

void FreeUpgradePopupController::Hide()
{
    StopAllRoutines();
    _view.Hide();
}

} // namespace Game::Controllers::Popups

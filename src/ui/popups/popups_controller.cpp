/*
 * Registers the game's popups and routes requests to show one to the controller of its type. The
 * three ways to show differ in what the caller gets back: nothing, a task for the close, or a
 * routine that runs until the popup is no longer showing. All of them look the type up through
 * Find, so an unregistered type ends in a warning and a null that each caller has to handle.
 * Registration has to come first, since Find knows just what OnInitialized and RegisterPopup put
 * into the map.
 */
#include "ui/popups/popups_controller.h"

#include "engine/core/enum_name.h"
#include "ui/chest_room/chest_room_popup_controller.h"
#include "ui/popups/free_upgrade_popup_controller.h"
#include "ui/popups/limited_offer_popup_controller.h"
#include "ui/popups/revive_popup_controller.h"
#include "ui/popups/settings_popup_controller.h"
#include "ui/popups/win_popup_controller.h"
#include "ui/skin_shop/skin_popup_controller.h"

namespace Game::Controllers::Popups {

using Constants::PopupType;
using DataTypes::BasePopupData;

void PopupsController::OnInitialized()
{
    // The popups register here, in this order, as each of them joins the game: ChestRoom, FreeUpgrade,
    // LimitedOffer, Revive, Settings, Skin, Win.
    RegisterPopup<Features::ChestRoom::Controllers::ChestRoomPopupController>(PopupType::ChestRoom);
    RegisterPopup<FreeUpgradePopupController>(PopupType::FreeUpgrade);
    RegisterPopup<LimitedOfferPopupController>(PopupType::LimitedOffer);
    RegisterPopup<RevivePopupController>(PopupType::Revive);
    RegisterPopup<SettingsPopupController>(PopupType::Settings);
    RegisterPopup<Features::SkinShop::SkinPopupController>(PopupType::Skin);
    RegisterPopup<WinPopupController>(PopupType::Win);
}

std::string PopupsController::TypeName(PopupType type)
{
    return Engine::EnumName(type);
}

IBasePopupController* PopupsController::Find(PopupType type) const
{
    const auto found = _popupsByType.find(type);
    if (found != _popupsByType.end())
        return found->second;
    LogWarning("Popup with type \"{}\" is not registered", TypeName(type));
    return nullptr;
}

// Returns the popup it asked, so that ShowAndWait can poll it without a second lookup; null means
// that nothing was requested.
IBasePopupController* PopupsController::ShowPopupInternal(PopupType type,
                                                          std::shared_ptr<const BasePopupData> popupData)
{
    IBasePopupController* popup = Find(type);
    if (popup)
        popup->RequestShowing(std::move(popupData));
    return popup;
}

void PopupsController::ShowPopup(PopupType type, std::shared_ptr<const BasePopupData> popupData)
{
    ShowPopupInternal(type, std::move(popupData));
}

Services::PopupCloseTask PopupsController::ShowPopupAsync(PopupType type,
                                                          std::shared_ptr<const BasePopupData> popupData)
{
    IBasePopupController* popup = Find(type);
    // An unregistered type yields a task that is already completed with false, so a caller that
    // awaits it does not hang.
    if (!popup)
        return Services::PopupCloseTask::Completed(false);
    Services::PopupCloseTask task = popup->WaitForCloseTask();
    popup->RequestShowing(std::move(popupData));
    return task;
}

Engine::Routine PopupsController::ShowPopupRoutine(PopupType type,
                                                   std::shared_ptr<const BasePopupData> popupData)
{
    return ShowAndWait(this, type, std::move(popupData));
}

// Static, with a weak handle in place of this, because the routine can outlive the manager between
// frames. The popup data is taken by value so that the routine owns its share until it passes it
// on.
Engine::Routine PopupsController::ShowAndWait(Engine::Weak<PopupsController> self, PopupType type,
                                              std::shared_ptr<const BasePopupData> popupData)
{
    // The manager may be gone by the time the routine first runs.
    if (!self)
        co_return;
    IBasePopupController* popup = self->ShowPopupInternal(type, std::move(popupData));
    if (!popup)
        co_return;
    // The popups go with the manager, so the manager's handle guards the popup too.
    co_await Engine::WaitWhile([self, popup] { return self && popup->IsShowed(); });
}

} // namespace Game::Controllers::Popups
